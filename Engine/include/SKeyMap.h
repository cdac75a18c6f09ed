#pragma once

// One entry of a first-person camera's key map: which key drives which move.
#include "core/zovTypes.h"

namespace zov
{
// Moves a first-person camera makes while the mapped key is held.
enum EKEY_ACTION : u32
{
	EKA_MOVE_FORWARD = 0,
	EKA_MOVE_BACKWARD,
	EKA_STRAFE_LEFT,
	EKA_STRAFE_RIGHT,
	EKA_JUMP_UP,
	EKA_COUNT
};

struct SKeyMap
{
	u32 Action;
	// Engine key code, as in SEvent::SKeyInput::Key.
	s32 KeyCode;
};
} // namespace zov
