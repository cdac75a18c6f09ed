/*
 * Collects the mouse, two keys and the camera-mapped pointer into one EditorInput, with Read
 * building on At and then adding buttons and keys.
 */
#include "GameState/Editor/PhysicsEditorInput.h"

#include "Common/Input/KeyRoute.h"
#include "Game/StateServices.h"
#include "GameState/Editor/EditorPointer.h"

EditorInput PhysicsEditorInput::At(const Camera& camera, int x, int y)
{
	const zov::core::vector2df at = PointerToWholeWorld(camera, x, y);
	EditorInput in;
	in.worldX = at.X;
	in.worldY = at.Y;
	return in;
}

EditorInput PhysicsEditorInput::Read(const Camera& camera)
{
	Mouse* mouse = state_services::TouchMouse();
	EditorInput in = At(camera, mouse ? mouse->GetCursorX() : 0, mouse ? mouse->GetCursorY() : 0);
	if (mouse)
	{
		in.button0Held = mouse->IsButtonDown(0);
		in.button0Pressed = mouse->WasButtonPressed(0);
		in.button2Pressed = mouse->WasButtonPressed(2);
	}
	// Without a key snapshot keysPressed stays as At left it.
	if (const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys())
	{
		// Other keys are left out, so the tools see only these two bits.
		for (std::uint32_t bit : {Physics::kKeyDraw, Physics::kKeyDelete})
			if (keys->WasKeyPressed(bit))
				in.keysPressed |= bit;
	}
	return in;
}
