#pragma once
// The game as a player runs it, inside the test: the headless GL view and the
// application over a game folder (a data folder beside where the executable
// would be), one level started at once as a new game on the fixed 16 ms
// step, keys and taps sent as SDL events through the shell's input router.
// What the level and the hero do is only read, never written.
#include <SDL2/SDL_keycode.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

class EAGLView;
class GSLevel;
class CWorm;
class QuillmothAppDelegate;

namespace shell
{
class SdlInputRouter;
}

namespace route
{
class LevelWatch;
class ScriptRecorder;

class RouteGame
{
public:
	// gameDir holds data/; saves go to gameDir/saves. difficulty 0 easy .. 3 original.
	// Without a level the game starts at its title, as the executable does.
	RouteGame(const std::filesystem::path& gameDir, const std::string& level, int difficulty = 1);
	~RouteGame();
	RouteGame(const RouteGame&) = delete;
	RouteGame& operator=(const RouteGame&) = delete;

	// False with the reason when the game could not start or cannot go on.
	bool Running(std::string& why) const;
	// Holds exactly these keys (SDL key codes) and the touch (at a point of
	// the 480 x 320 screen picture) through the next frame, then runs it.
	void Frame(const std::set<SDL_Keycode>& held, bool touch = false, int x = 240, int y = 160);
	// Writes every frame's input, and the notes, to the recorder from now on.
	void Record(ScriptRecorder* recorder) { m_recorder = recorder; }
	// A comment in the recorded script.
	void Note(const std::string& text);
	// Runs after every frame from now on (a watcher that only reads).
	void AfterEachFrame(std::function<void()> watch) { m_afterFrame = std::move(watch); }
	int FramesRun() const { return m_frames; }

	// The running level, null in any other state.
	GSLevel* Level() const;
	// The level's first hero, null before it exists.
	CWorm* Hero() const;
	// Frames run without their picture unless asked (software drawing is most
	// of a frame's cost); what the game does is the same either way.
	void DrawPictures(bool on) { m_pictures = on; }
	// The last frame's picture; false, writing nothing, when it was run without one.
	bool WriteScreenshot(const std::string& path) const;
	// After the play: runs one more frame with its picture (the same keys and
	// touch held, not recorded nor watched) when the last had none, and writes
	// it. Never while the play goes on: the extra frame would change it.
	bool WriteEndScreenshot(const std::string& path);

private:
	std::unique_ptr<EAGLView> m_view;
	std::unique_ptr<QuillmothAppDelegate> m_delegate;
	std::unique_ptr<shell::SdlInputRouter> m_router;
	std::set<SDL_Keycode> m_held;
	bool m_touching = false;
	int m_touchX = 240, m_touchY = 160;
	ScriptRecorder* m_recorder = nullptr;
	// Set when QM_LEVEL_REPORT names a file to measure the levels played into.
	std::unique_ptr<LevelWatch> m_watch;
	std::function<void()> m_afterFrame;
	bool m_started = false;
	bool m_pictures = false;
	bool m_lastPictured = false;
	int m_frames = 0;
};

// The key a player presses for a game key's name: "Up", "Down", "Left",
// "Right", "Jump", "Whip", "Shoot", "Pause", else the SDL key of that name.
SDL_Keycode GameKey(const std::string& name);

// That one game key held, nothing else: a bot's usual answer.
std::set<SDL_Keycode> Hold(const std::string& name);
} // namespace route
