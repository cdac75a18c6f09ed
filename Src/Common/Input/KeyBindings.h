#pragma once

// The desktop keyboard's game keys: which engine key codes (zov::EKEY_CODE)
// press which device key codes of the first keyboard.
namespace KeyBindings
{
// The device key code (PAD_KEY_CODE, or an EDITOR_KEY_CODE_...) of an engine
// key code, -1 when it is not a game key.
int DeviceCodeForVirtualKey(int virtualKey);
} // namespace KeyBindings
