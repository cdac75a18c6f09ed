#include "Common/Input/KeyBindings.h"

#include "Common/GameKeys.h"
#include "EKeyCode.h"

namespace KeyBindings
{
int DeviceCodeForVirtualKey(int virtualKey)
{
	switch (virtualKey)
	{
	case zov::KC_UP:
	case zov::KC_W:
		return PAD_KEY_UP;
	case zov::KC_DOWN:
	case zov::KC_S:
		return PAD_KEY_DOWN;
	case zov::KC_LEFT:
	case zov::KC_A:
		return PAD_KEY_LEFT;
	case zov::KC_RIGHT:
	case zov::KC_D:
		return PAD_KEY_RIGHT;
	case zov::KC_SPACE:
	case zov::KC_Z:
	case zov::KC_K:
		return PAD_KEY_JUMP;
	case zov::KC_X:
	case zov::KC_J:
		return PAD_KEY_WHIP;
	case zov::KC_C:
	case zov::KC_L:
		return PAD_KEY_SHOOT;
	case zov::KC_DELETE: // the level editor's delete key
		return EDITOR_KEY_CODE_DELETE;
	case zov::KC_INSERT: // the level editor's ground tools start and end a shape
		return EDITOR_KEY_CODE_DRAW;
	case zov::KC_ESCAPE:
	case zov::KC_P:
		return PAD_KEY_PAUSE;
	case zov::KC_RETURN:
		return PAD_KEY_OK;
	default:
		return -1;
	}
}
} // namespace KeyBindings
