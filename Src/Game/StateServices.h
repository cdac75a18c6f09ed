#pragma once
// Short ways for game states and menu pages to reach the services they use
// every frame: the touch mouse, the frame clock, the fade, the
// sound manager, fonts and the 2D drawing service. Each answers null (or a
// neutral value) when the service is not running, as in tests that start
// only part of the game.
#include "3D/Graphics.h"
#include "Common/FadeInOut.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "Game/MenuSound.h"
#include "Sound/CSoundManager.h"
#include "Utility/FontManager.h"

namespace state_services
{
inline CApplication* App()
{
	return Root::msSingleton ? Root::msSingleton->GetApplication() : nullptr;
}

// The frame interval of the game clock in ms (0 without an application).
inline int IntervalMs()
{
	CApplication* app = App();
	return app && app->GetTimer() ? static_cast<int>(app->GetTimer()->GetIntervalTime()) : 0;
}

inline int GameTimeMs()
{
	CApplication* app = App();
	return app && app->GetTimer() ? static_cast<int>(app->GetTimer()->GetCurrentTime()) : 0;
}

inline FadeInOut* Fade()
{
	CApplication* app = App();
	return app ? app->GetFade() : nullptr;
}

inline Mouse* TouchMouse()
{
	return InputManager::msSingleton
	           ? static_cast<Mouse*>(InputManager::msSingleton->GetInputDevice("MOUSE_0"))
	           : nullptr;
}

inline bool TouchHeld()
{
	Mouse* m = TouchMouse();
	return m && m->IsButtonDown(0);
}

inline bool TouchReleased()
{
	Mouse* m = TouchMouse();
	return m && m->WasButtonReleased(0);
}

inline bool TouchPressed()
{
	Mouse* m = TouchMouse();
	return m && m->WasButtonPressed(0);
}

inline Graphics* Gfx()
{
	return Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
}

inline CSoundManager* Sound()
{
	return CSoundManager::msSingleton;
}

// Through the menus' sound player, which tests can listen to.
inline void PlaySfx(const char* name)
{
	MenuSound::Play(name);
}

inline Font* GetFont(int type)
{
	return FontManager::msSingleton ? FontManager::msSingleton->GetFont(type) : nullptr;
}

// Font type 0, or its Latin variant in Japanese.
inline Font* GetFontLatin(int type)
{
	return FontManager::msSingleton ? FontManager::msSingleton->GetFontEn(type) : nullptr;
}
} // namespace state_services
