#include "Game/Save/TaskAcknowledge.h"

#include "Common/GameKeys.h"
#include "Common/Input/InputDevice.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Game/Root.h"

bool TaskAcknowledge::Given()
{
	Keyboard* keyboard = Root::GetSingletonPtr()->GetKeyBoard();
	InputDevice* device = Root::GetSingletonPtr()->GetMouse();
	Mouse* mouse = device && device->GetType() == INPUT_DEVICE_MOUSE ? static_cast<Mouse*>(device) : nullptr;
	const bool given =
	    (keyboard && keyboard->WasKeyPressed(GAME_KEY_JUMP)) || (mouse && mouse->WasButtonReleased(0));
	if (given && keyboard)
		keyboard->ClearAllKeys();
	return given;
}

void TaskAcknowledge::ClearKeys()
{
	if (Keyboard* keyboard = Root::GetSingletonPtr()->GetKeyBoard())
		keyboard->ClearAllKeys();
}
