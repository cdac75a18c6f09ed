/*
 * Answers menu questions by asking Root for its application, mouse or keyboard on each call, so no
 * pointer is kept between frames. Touches are read as mouse button 0 and keys from the frame's
 * snapshot, so these answers stay the same between publishes unless something clears them.
 */
#include "Common/Input/MenuInput.h"

#include "Common/FadeInOut.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Mouse.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"

namespace menuinput
{
namespace
{
CApplication* App()
{
	return Root::msSingleton ? Root::msSingleton->GetApplication() : nullptr;
}
} // namespace

int FrameInterval()
{
	CApplication* app = App();
	return app && app->GetTimer() ? static_cast<int>(app->GetTimer()->GetIntervalTime()) : 0;
}

int CurrentTime()
{
	CApplication* app = App();
	return app && app->GetTimer() ? app->GetTimer()->GetCurrentTime() : 0;
}

FadeInOut* Fade()
{
	CApplication* app = App();
	return app ? app->GetFade() : nullptr;
}

bool FadeIdle()
{
	FadeInOut* fade = Fade();
	// A missing fade counts as idle, so pages that wait for it are not stuck.
	return !fade || fade->isReady();
}

Mouse* GetMouse()
{
	return Root::msSingleton ? static_cast<Mouse*>(Root::msSingleton->GetMouse()) : nullptr;
}

bool TouchHeld()
{
	Mouse* m = GetMouse();
	return m && m->IsButtonDown(0);
}

bool TouchReleased()
{
	Mouse* m = GetMouse();
	return m && m->WasButtonReleased(0);
}

bool KeyPressed(unsigned bits)
{
	// The bits are a mask: one matching key is enough.
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	return keys && keys->WasKeyPressed(bits);
}

bool ContinueKeyReleased()
{
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	return keys && keys->WasKeyReleased(GAME_KEY_OK | GAME_KEY_JUMP);
}

bool KeyHeld(unsigned bits)
{
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	return keys && keys->IsKeyDown(bits);
}

void ReleaseKeys()
{
	KeyRoute::ReleaseAllKeys();
}

int RawX()
{
	Mouse* m = GetMouse();
	return m ? m->GetCursorX() : 0;
}

int RawY()
{
	Mouse* m = GetMouse();
	return m ? m->GetCursorY() : 0;
}

float DesignX()
{
	Mouse* m = GetMouse();
	return m ? m->GetLogicCursorX() : 0.f;
}

float DesignY()
{
	Mouse* m = GetMouse();
	return m ? m->GetLogicCursorY() : 0.f;
}

bool RawTouchIn(int left, int top, int right, int bottom)
{
	const int x = RawX(), y = RawY();
	// Tests the last cursor position whether or not a touch is down; without a mouse that is (0,
	// 0), which a rectangle holding the origin accepts.
	return x >= left && x <= right && y >= top && y <= bottom;
}
} // namespace menuinput
