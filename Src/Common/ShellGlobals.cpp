/*
 * Holds the shell's global state and the small functions that change it. The path setters fill
 * fixed buffers, where an empty string means no path. The loading functions switch the frame
 * limit, and the idle setting is stored here and passed on to a hook when one is installed.
 */
#include "Common/ShellGlobals.h"

#include <cstdio>
#include <cstring>

char appPath[1024] = {};
char SAVE_GAME_FILE_NAME[1024] = {};
char SAVE_OPTION_FILE_NAME[1024] = {};

bool g_isInterrupted = false;
bool g_isInIGM = false;
bool g_pausedByInterruption = false;
int IPHONE_SYSTEM_VERSION = 2;
int g_fps_limit = 33;

unsigned int recTime = 0;
int gRealTimeInterval = 0;
int gFrameElapsed = 0;
int gFrameTimeElapsed = 0;
unsigned int recTimeFps = 0;
unsigned int TEST_GLOBAL_TICKCNT = 0;

namespace
{
bool s_reorientationEnabled = true;
bool s_idleAllowed = true;
void (*s_idleHook)(bool) = nullptr;
} // namespace

int GetLogicScreenWidth()
{
	return LOGIC_SCREEN_WIDTH;
}

int GetLogicScreenHeight()
{
	return LOGIC_SCREEN_HEIGHT;
}

void SetAppPathFromExecutable(const char* executablePath)
{
	// Cleared first, so each early return below leaves an empty path rather than the previous one.
	appPath[0] = '\0';
	if (!executablePath)
		return;
	const char* slash = std::strrchr(executablePath, '/');
	if (!slash)
		return;
	// The + 1 keeps the slash: "/usr/bin/game" has its last slash at 8, so 9 characters,
	// "/usr/bin/", are copied.
	const std::size_t length = static_cast<std::size_t>(slash - executablePath) + 1;
	// A length of 1024 is refused too, since the terminator needs a byte.
	if (length >= sizeof(appPath))
		return;
	std::memcpy(appPath, executablePath, length);
	appPath[length] = '\0';
}

void SetSaveFolder(const std::string& folder)
{
	// No folder, no files: the saves stay in memory rather than land in the working directory.
	if (folder.empty())
	{
		SAVE_GAME_FILE_NAME[0] = '\0';
		SAVE_OPTION_FILE_NAME[0] = '\0';
		return;
	}
	std::snprintf(SAVE_GAME_FILE_NAME, sizeof(SAVE_GAME_FILE_NAME), "%s/game.sav", folder.c_str());
	std::snprintf(SAVE_OPTION_FILE_NAME, sizeof(SAVE_OPTION_FILE_NAME), "%s/option.sav", folder.c_str());
}

void SetReorientationEnabled(bool enabled)
{
	s_reorientationEnabled = enabled;
}

bool IsReorientationEnabled()
{
	return s_reorientationEnabled;
}

void ResetTickPerFrame()
{
	g_fps_limit = 33;
}

void StartLoading()
{
	// Stays at 10 until EndLoading or ResetTickPerFrame puts 33 back.
	g_fps_limit = 10;
}

void EndLoading()
{
	g_fps_limit = 33;
}

void SetIdleTimer(bool allowIdle)
{
	// Stored even without a hook, so IsIdleTimerAllowed still answers the last request.
	s_idleAllowed = allowIdle;
	if (s_idleHook)
		s_idleHook(allowIdle);
}

bool IsIdleTimerAllowed()
{
	return s_idleAllowed;
}

void SetIdleTimerHook(void (*hook)(bool allowIdle))
{
	// Installing a hook does not call it; it first runs at the next SetIdleTimer. Null removes it.
	s_idleHook = hook;
}
