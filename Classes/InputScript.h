#pragma once

// A scripted run: timed touches, keys, screenshots and a quit, read from a
// readable text file (one command a line, each at a frame number) so tests
// and CI can drive the real game through the shell's own input path.
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <string>
#include <vector>

namespace shell
{
struct ScriptCommand
{
	enum class Kind
	{
		TouchDown,
		TouchMove,
		TouchUp,
		KeyDown,
		KeyUp,
		Text,
		Screenshot,
		Quit
	};

	// Runs just before this frame is drawn (frames counted from 0).
	int frame = 0;
	Kind kind = Kind::Quit;
	// Touches: a point of the screen picture, 480 x 320, or 320 x 480 after an
	// "upright" line (the catalog stands upright) until a "landscape" line.
	float x = 0.f;
	float y = 0.f;
	// Touches are the left button; "mouse" lines name theirs (held while moving).
	Uint8 button = SDL_BUTTON_LEFT;
	SDL_Keycode key = SDLK_UNKNOWN;
	// Screenshots: the PNG file to write; typed text: the UTF-8 text.
	std::string file;
	// Source line, for messages.
	int line = 0;
};

// The key code of an SDL key name ("Space", "Left", "Escape", "Z", "1"),
// independent of the keyboard layout; SDLK_UNKNOWN for an unknown name.
SDL_Keycode KeycodeFromName(const std::string& name);

// Reads a script; "N upright" and "N landscape" lines only set the bounds the
// touches after them are checked against. "N mouse down|up|move
// left|right|middle X Y" is a touch with the named button. False with "NAME:LINE: what is wrong" for the
// first bad line.
bool ParseInputScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>& out,
                      std::string& error);
// Reads the script file; false with a message when it cannot be read or is malformed.
bool LoadInputScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
} // namespace shell
