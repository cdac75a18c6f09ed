#include "Game/Root.h"

#include "Common/InputManager.h"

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
	// The game's scene node and animator factories are registered here.
	m_pCamera = sceneManager->getActiveCamera();
}

namespace
{
InputDevice* Cached(InputDevice*& slot, const char* name)
{
	if (!slot && InputManager::msSingleton)
		slot = InputManager::msSingleton->GetInputDevice(name);
	return slot;
}
} // namespace

InputDevice* Root::GetKeyBoard()
{
	return Cached(m_pKeyBoard, "KEYBOARD_0");
}

InputDevice* Root::GetMouse()
{
	return Cached(m_pMouse, "MOUSE_0");
}

InputDevice* Root::GetTouchPad()
{
	return Cached(m_pTouchPad, "TOUCHPAD_0");
}
