#include "Common/Input/KeyBindings.h"

#include "Common/GameKeys.h"

namespace KeyBindings
{
int DeviceCodeForVirtualKey(int virtualKey)
{
	switch (virtualKey)
	{
	case 38: // up arrow
	case 'W':
		return PAD_KEY_UP;
	case 40: // down arrow
	case 'S':
		return PAD_KEY_DOWN;
	case 37: // left arrow
	case 'A':
		return PAD_KEY_LEFT;
	case 39: // right arrow
	case 'D':
		return PAD_KEY_RIGHT;
	case 32: // space
	case 'Z':
	case 'K':
		return PAD_KEY_JUMP;
	case 'X':
	case 'J':
		return PAD_KEY_WHIP;
	case 'C':
	case 'L':
		return PAD_KEY_SHOOT;
	case 46: // delete: the level editor's delete key
		return EDITOR_KEY_CODE_DELETE;
	case 45: // insert: the level editor's ground tools start and end a shape
		return EDITOR_KEY_CODE_DRAW;
	case 27: // escape
	case 'P':
		return PAD_KEY_PAUSE;
	default:
		return -1;
	}
}
} // namespace KeyBindings
