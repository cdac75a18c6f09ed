/*
 * Holds a save-failure message until the player presses jump or releases touch button 0; it draws
 * nothing itself.
 */
#include "Game/TaskSaveError.h"

#include "Common/GameKeys.h"
#include "Common/InputDevice.h"
#include "Common/Keyboard.h"
#include "Common/Mouse.h"
#include "Game/Root.h"

namespace
{
Keyboard* GameKeyboard()
{
	InputDevice* device = Root::GetSingletonPtr()->GetKeyBoard();
	// The type check guards the downcast: a device of another type counts as no keyboard.
	return device && device->GetType() == INPUT_DEVICE_KEYBOARD ? static_cast<Keyboard*>(device) : nullptr;
}

Mouse* GameMouse()
{
	InputDevice* device = Root::GetSingletonPtr()->GetMouse();
	return device && device->GetType() == INPUT_DEVICE_MOUSE ? static_cast<Mouse*>(device) : nullptr;
}
} // namespace

TaskSaveError::TaskSaveError(const char* tag, const std::wstring& message)
    : GameTaskInterface(kTag), m_tag(tag), m_message(message)
{
}

TaskSaveError::~TaskSaveError() = default;

bool TaskSaveError::DoWork()
{
	Keyboard* keyboard = GameKeyboard();
	Mouse* mouse = GameMouse();
	const bool acknowledged =
	    (keyboard && keyboard->WasKeyPressed(GAME_KEY_JUMP)) || (mouse && mouse->WasButtonReleased(0));
	if (!acknowledged)
		return false;
	// The keys are cleared even when a touch ended the task, so a jump pressed in that frame is
	// dropped as well.
	if (keyboard)
		keyboard->ClearAllKeys();
	return true;
}

void TaskSaveError::Draw() {}
