/*
 * Passes every request to the keyboard that Root holds, looked up anew on each call, and does
 * nothing or answers empty when there is none.
 */
#include "Common/Input/KeyRoute.h"

#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Root.h"

namespace KeyRoute
{
Keyboard* GameKeyboard()
{
	return Root::GetSingletonPtr()->GetKeyBoard();
}

std::optional<KeySnapshot> FrameKeys()
{
	const Keyboard* keyboard = GameKeyboard();
	return keyboard ? std::optional<KeySnapshot>(keyboard->Snapshot()) : std::nullopt;
}

bool ForgetFrameKeys()
{
	Keyboard* keyboard = GameKeyboard();
	if (keyboard)
		keyboard->ClearAllKeys();
	return keyboard != nullptr;
}

void ReleaseAllKeys()
{
	if (Keyboard* keyboard = GameKeyboard())
	{
		keyboard->ReleaseAllKeys();
		// Releasing marks every bit as released; without this call, readers would see releases of
		// keys nobody touched.
		keyboard->ClearAllKeys();
	}
}

void ReleaseGameKeys()
{
	Keyboard* keyboard = GameKeyboard();
	if (!keyboard)
		return;
	// Finds held keys in the last snapshot but releases them in the live state, which the next
	// publish copies.
	for (const KeyListEntry& entry : KEY_LIST)
		if (keyboard->IsKeyDown(entry.gameKeys))
			keyboard->ReleaseKey(entry.code);
	keyboard->ClearAllKeys();
}

void SetLocalPlayer(bool local)
{
	if (Keyboard* keyboard = GameKeyboard())
		keyboard->SetLocalPlayer(local);
}
} // namespace KeyRoute
