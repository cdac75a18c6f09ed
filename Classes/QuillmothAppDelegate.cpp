/*
 * Carries the application's foreground changes over to the frame rate, the sound, the held input
 * and the running level. Resigning sets g_isInterrupted and calls SetInterrupt(true); becoming
 * active undoes this only if that flag is set, then calls SetInterrupt(false). The GL view is
 * borrowed: the delegate uses it without deleting it, so it must outlive the delegate.
 */
#include "QuillmothAppDelegate.h"

#include "Common/Accelerometer.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "EAGLView.h"
#include "Game/Root.h"
#include "Game/Save/CSaveState.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMEntry.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"

#include <cstdio>

namespace
{
// A level pauses on interruption only once it has loaded and shows no
// tutorial picture (a level still loading pauses when its play starts).
bool LevelTakesInterruptPause(const GameState* state)
{
	// The cast is unchecked, so the caller must have seen the GS_LEVEL id first; the order of the
	// conditions in SetInterrupt ensures that.
	const auto* level = static_cast<const GSLevel*>(state);
	return level->IsLoadingEnded() && !level->IsTutorialPictureShown();
}
} // namespace

void SetInterrupt(bool interrupted)
{
	Root* root = Root::GetSingletonPtr();
	KeyRoute::ReleaseGameKeys();
	// The cast gives null for any other kind of mouse object, and then no buttons are cleared.
	if (auto* mouse = dynamic_cast<Mouse*>(root->GetMouse()))
		mouse->ClearAllButtons();

	if (InGameMediaPlayer::msSingleton)
		InGameMediaPlayer::msSingleton->InterruptNotify(interrupted);
	// Input is released and the player told in both directions, but only losing the foreground can
	// pause; the menu pushed then is not popped here on return.
	if (!interrupted)
		return;
	const GameState* state = GSManager::msSingleton ? GSManager::msSingleton->GetCurrentState() : nullptr;
	// If the pause menu is already the current state, the id differs from GS_LEVEL and no second
	// menu is pushed.
	if (state && state->GetStateId() == GS_LEVEL && LevelTakesInterruptPause(state))
	{
		GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		g_pausedByInterruption = true;
	}
}

void StopInGameMediaPlayer()
{
	if (InGameMediaPlayer::msSingleton)
		InGameMediaPlayer::msSingleton->Stop();
}

void QuillmothAppDelegate::applicationDidFinishLaunching()
{
	// The status bar stays hidden in landscape-right; the desktop has none.
	Accelerometer::Shared()->SetUpdateInterval(Accelerometer::IDLE_INTERVAL);
	m_glView->setAnimationInterval(EAGLView::FRAME_INTERVAL);
	m_glView->startAnimation();
}

void QuillmothAppDelegate::applicationWillResignActive()
{
	std::printf("Application will resign active.\n");
	m_glView->setAnimationInterval(EAGLView::INACTIVE_FRAME_INTERVAL);
	g_isInterrupted = true;
	if (QPM* catalog = GetQPM())
		catalog->HideNotify();
	SoundEngine_SetBackgroundMusicVolume(0.0f);
	if (isPausing)
		SoundEngine_ResumeBackgroundMusic();
	SetInterrupt(true);
}

void QuillmothAppDelegate::applicationDidBecomeActive()
{
	std::printf("Application did become active.\n");
	m_glView->setAnimationInterval(EAGLView::FRAME_INTERVAL);
	// Without a preceding resign only the frame interval is set, so music volume and input stay
	// untouched.
	if (!g_isInterrupted)
		return;
	g_isInterrupted = false;
	if (QPM* catalog = GetQPM())
		catalog->ShowNotify();
	SoundEngine_SetBackgroundMusicVolume(BGMVolume);
	if (isPausing)
		SoundEngine_PauseBackgroundMusic();
	SetInterrupt(false);
}

void QuillmothAppDelegate::applicationWillTerminate()
{
	if (g_saveOptWhenQuit)
		SaveGameOptions();
	StopInGameMediaPlayer();
	std::printf("App Terminated.\n");
}
