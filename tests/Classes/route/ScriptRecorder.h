#pragma once
// Writes what a play-through pressed as an input script for the game's
// `--input` option: each frame's held keys and touch become key and touch
// lines where they change, with the notes the driver leaves (the route point
// reached, ...) as comments, so the script reads as the moves it makes.
#include <SDL2/SDL_keycode.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace route
{
class ScriptRecorder
{
public:
	// What is held through the frame (counted from 0 as the game draws them).
	void Frame(int frame, const std::set<SDL_Keycode>& held, bool touch, int x, int y);
	void Note(const std::string& text);
	// A screenshot of what is shown when the frame begins.
	void ScreenshotAt(int frame, const std::string& file) { m_shots[frame] = file; }
	// The same at the frame after the first note that begins with `note`.
	void ScreenshotAt(const std::string& note, const std::string& file) { m_noteShots[note] = file; }
	// Lets go of everything and ends the run at the frame.
	void Quit(int frame);
	std::string Text() const { return m_text.str(); }

private:
	std::ostringstream m_text;
	std::map<int, std::string> m_shots;
	std::map<std::string, std::string> m_noteShots;
	std::set<SDL_Keycode> m_held;
	bool m_touch = false;
	int m_x = 0, m_y = 0;
	int m_frame = 0;
};
} // namespace route
