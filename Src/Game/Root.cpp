/*
 * Connects the scene manager to the root and finds input devices on demand. Registering a manager
 * installs the factories and then copies its active camera; registering null clears both pointers.
 */
#include "Game/Root.h"

#include "3D/VKSceneNodeAnimatorFactory.h"
#include "3D/VKSceneNodeFactory.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"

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

namespace
{
// The slot refers to the member itself, so a found device is stored there, while a failed lookup
// is tried again on the next call.
InputDevice* Cached(InputDevice*& slot, const char* name)
{
	if (!slot && InputManager::msSingleton)
		slot = InputManager::msSingleton->GetInputDevice(name);
	return slot;
}
} // namespace

Keyboard* Root::GetKeyBoard()
{
	if (!m_pKeyBoard && InputManager::msSingleton)
		m_pKeyBoard = dynamic_cast<Keyboard*>(InputManager::msSingleton->GetInputDevice("KEYBOARD_0"));
	return m_pKeyBoard;
}

InputDevice* Root::GetMouse()
{
	return Cached(m_pMouse, "MOUSE_0");
}

InputDevice* Root::GetTouchPad()
{
	return Cached(m_pTouchPad, "TOUCHPAD_0");
}
