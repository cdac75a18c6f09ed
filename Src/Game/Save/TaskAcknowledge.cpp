/*
 * Answers whether the player has just pressed jump or released touch button 0, and if so drops the
 * frame's keys.
 */
#include "Game/Save/TaskAcknowledge.h"

#include "Common/GameKeys.h"
#include "Common/Input/InputDevice.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Mouse.h"
#include "Game/Root.h"

bool TaskAcknowledge::Given()
{
	InputDevice* device = Root::GetSingletonPtr()->GetMouse();
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	Mouse* mouse = device && device->GetType() == INPUT_DEVICE_MOUSE ? static_cast<Mouse*>(device) : nullptr;
	const bool given = (keys && keys->WasKeyPressed(GAME_KEY_JUMP)) || (mouse && mouse->WasButtonReleased(0));
	// Either input drops the keys, so a lifted touch also uses up a jump pressed in the same
	// frame.
	if (given)
		KeyRoute::ForgetFrameKeys();
	return given;
}

void TaskAcknowledge::ClearKeys()
{
	KeyRoute::ForgetFrameKeys();
}
