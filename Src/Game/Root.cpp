#include "Game/Root.h"

#include "3D/VKSceneNodeAnimatorFactory.h"
#include "3D/VKSceneNodeFactory.h"

#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"

void Root::RegisterSceneManager(zov::scene::ISceneManager* sceneManager)
{
	m_pSceneManager = sceneManager;
	if (!sceneManager)
	{
		m_pCamera = nullptr;
		return;
	}
	InitSceneNodeFactory(sceneManager);
	InitSceneNodeAnimatorFactory(sceneManager);
	m_pCamera = sceneManager->getActiveCamera();
}

// The devices come from the input manager once it exists; until then none is found.
InputDevice* Root::GetKeyBoard()
{
	return m_pKeyBoard;
}

InputDevice* Root::GetMouse()
{
	return m_pMouse;
}

InputDevice* Root::GetTouchPad()
{
	return m_pTouchPad;
}
