#pragma once

// The desktop keyboard's game keys: which Windows virtual-key codes press
// which device key codes of the first keyboard.
namespace KeyBindings
{
// The device key code (PAD_KEY_CODE, or an EDITOR_KEY_CODE_...) of a virtual
// key, -1 when it is not a game key.
int DeviceCodeForVirtualKey(int virtualKey);
} // namespace KeyBindings
