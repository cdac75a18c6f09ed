#include "Common/Input/KeyBindings.h"

#include "Common/GameKeys.h"
#include "EKeyCode.h"

namespace KeyBindings
{
namespace
{
struct KeyBinding
{
	int engineKey;
	int deviceCode;
};

// Every key the game answers on a desktop keyboard; KEY_LIST gives each
// device code its game key bits.
constexpr KeyBinding KEY_BINDINGS[] = {
    {zov::KC_UP, PAD_KEY_UP},
    {zov::KC_W, PAD_KEY_UP},
    {zov::KC_DOWN, PAD_KEY_DOWN},
    {zov::KC_S, PAD_KEY_DOWN},
    {zov::KC_LEFT, PAD_KEY_LEFT},
    {zov::KC_A, PAD_KEY_LEFT},
    {zov::KC_RIGHT, PAD_KEY_RIGHT},
    {zov::KC_D, PAD_KEY_RIGHT},
    {zov::KC_SPACE, PAD_KEY_JUMP},
    {zov::KC_Z, PAD_KEY_JUMP},
    {zov::KC_K, PAD_KEY_JUMP},
    {zov::KC_X, PAD_KEY_WHIP},
    {zov::KC_J, PAD_KEY_WHIP},
    {zov::KC_C, PAD_KEY_SHOOT},
    {zov::KC_L, PAD_KEY_SHOOT},
    {zov::KC_DELETE, EDITOR_KEY_CODE_DELETE}, // the level editor's delete key
    {zov::KC_INSERT, EDITOR_KEY_CODE_DRAW},   // the level editor's ground tools start and end a shape
    {zov::KC_ESCAPE, PAD_KEY_PAUSE},
    {zov::KC_P, PAD_KEY_PAUSE},
    {zov::KC_RETURN, PAD_KEY_OK},
};
} // namespace

int DeviceCodeForVirtualKey(int virtualKey)
{
	for (const KeyBinding& binding : KEY_BINDINGS)
		if (binding.engineKey == virtualKey)
			return binding.deviceCode;
	return -1;
}
} // namespace KeyBindings
