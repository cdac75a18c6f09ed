#pragma once

// State and switches of the platform shell that the game reads and sets: the
// application folder, the save-file paths, the logical screen, interruption
// and reorientation flags, frame timing and the idle timer.
#include <string>

inline constexpr int LOGIC_SCREEN_WIDTH = 480;
inline constexpr int LOGIC_SCREEN_HEIGHT = 320;
inline constexpr int SCREEN_WIDTH = 1280;
inline constexpr int SCREEN_HEIGHT = 720;

int GetLogicScreenWidth();
int GetLogicScreenHeight();

// The application folder, ending in "/".
extern char appPath[1024];
extern char SAVE_GAME_FILE_NAME[1024];
extern char SAVE_OPTION_FILE_NAME[1024];

// Sets appPath from the executable's path: everything up to and including
// its last "/" (empty when there is none).
void SetAppPathFromExecutable(const char* executablePath);
// Formats the two save-file paths in folder; both are empty when folder is.
void SetSaveFolder(const std::string& folder);

extern bool g_isInterrupted;
extern bool g_isInIGM;
extern bool g_pausedByInterruption;
extern int IPHONE_SYSTEM_VERSION;
extern int g_fps_limit;
// While set the heroes cannot die (the options menu's switch).
extern bool g_bUnlimitHP;

void SetReorientationEnabled(bool enabled);
bool IsReorientationEnabled();

void ResetTickPerFrame();
void StartLoading();
void EndLoading();

// Frame timing kept by the GL view.
extern unsigned int recTime;
extern int gRealTimeInterval;
extern int gFrameElapsed;
extern int gFrameTimeElapsed;
extern unsigned int recTimeFps;
extern unsigned int TEST_GLOBAL_TICKCNT;

// True lets the machine blank the screen when idle; the platform layer
// installs the hook that carries it out.
void SetIdleTimer(bool allowIdle);
bool IsIdleTimerAllowed();
void SetIdleTimerHook(void (*hook)(bool allowIdle));
