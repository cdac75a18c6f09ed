/*
 * Turns the text of an input script into a list of commands ordered by frame. LoadInputScript
 * reads the file and hands its text to ParseInputScript, which strips comments, splits each line
 * into words and checks them by verb. The first bad line ends the parse with a message and an
 * empty list, so a caller never gets half a script. Frame numbers may repeat but not fall, and the
 * player relies on that order.
 */
#include "InputScript.h"

#include "ShellGeometry.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace shell
{
namespace
{
// Well below the largest int, so the cast in ParseFrame cannot overflow.
constexpr int MAX_FRAME = 100000000;

// The first character must be a digit because strtol itself would accept leading blanks and signs.
// The whole word must be used up: "12" passes, "-5" and "12x" do not.
bool ParseFrame(const std::string& word, int& out)
{
	if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
		return false;
	errno = 0;
	char* end = nullptr;
	const long value = std::strtol(word.c_str(), &end, 10);
	if (errno != 0 || *end != '\0' || value > MAX_FRAME)
		return false;
	out = static_cast<int>(value);
	return true;
}

// Accepts 0 up to but not including the limit: with 480, "479.5" passes and "480" fails. The
// finite test is needed because strtof also reads "nan" and "inf". The output is written only on
// success.
bool ParseCoordinate(const std::string& word, float limit, float& out)
{
	if (word.empty())
		return false;
	errno = 0;
	char* end = nullptr;
	const float value = std::strtof(word.c_str(), &end);
	if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0.f || value >= limit)
		return false;
	out = value;
	return true;
}

std::string Lower(std::string text)
{
	// The cast to unsigned char is required, as tolower is undefined for negative values other
	// than EOF.
	for (char& c : text)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}
} // namespace

SDL_Keycode KeycodeFromName(const std::string& name)
{
	// A single printable character is its own key code (letters in lower case).
	if (name.size() == 1 && std::isgraph(static_cast<unsigned char>(name[0])))
		return static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(name[0])));
	const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
	// The keys listed here have a character as their key code, so the general rule below would
	// give a code that SDL's key events never carry. "Space" must become 32, while "Left",
	// scancode 80, becomes 0x40000050.
	switch (scancode)
	{
	case SDL_SCANCODE_UNKNOWN:
		return SDLK_UNKNOWN;
	case SDL_SCANCODE_RETURN:
		return SDLK_RETURN;
	case SDL_SCANCODE_ESCAPE:
		return SDLK_ESCAPE;
	case SDL_SCANCODE_BACKSPACE:
		return SDLK_BACKSPACE;
	case SDL_SCANCODE_TAB:
		return SDLK_TAB;
	case SDL_SCANCODE_SPACE:
		return SDLK_SPACE;
	case SDL_SCANCODE_DELETE:
		return SDLK_DELETE;
	default:
		// Names of several characters are keys without a character of their own.
		return SDL_SCANCODE_TO_KEYCODE(scancode);
	}
}

bool ParseInputScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>& out,
                      std::string& error)
{
	out.clear();
	std::istringstream lines(text);
	std::string line;
	int number = 0;
	int lastFrame = 0;
	bool upright = false;
	while (std::getline(lines, line))
	{
		// Blank and comment lines count too, so the number in a message matches the file.
		++number;
		// A hash cuts the line wherever it stands, even inside typed text: "10 text a#b" types
		// "a".
		const std::string::size_type hash = line.find('#');
		if (hash != std::string::npos)
			line.erase(hash);
		std::istringstream in(line);
		std::vector<std::string> words;
		for (std::string word; in >> word;)
			words.push_back(word);
		if (words.empty())
			continue;
		auto fail = [&](const std::string& what)
		{
			error = name + ":" + std::to_string(number) + ": " + what;
			out.clear();
			return false;
		};
		ScriptCommand command;
		command.line = number;
		if (!ParseFrame(words[0], command.frame))
			return fail("a line starts with a frame number, not \"" + words[0] + "\"");
		if (command.frame < lastFrame)
			return fail("frame " + words[0] + " comes after frame " + std::to_string(lastFrame) +
			            ": frames must not go back");
		lastFrame = command.frame;
		// Lower-case copies serve the comparison only; file names and typed text keep their case.
		const std::string verb = words.size() > 1 ? Lower(words[1]) : std::string();
		const std::string phase = words.size() > 2 ? Lower(words[2]) : std::string();
		if (verb == "touch" || verb == "mouse")
		{
			if (phase == "down")
				command.kind = ScriptCommand::Kind::TouchDown;
			else if (phase == "move")
				command.kind = ScriptCommand::Kind::TouchMove;
			else if (phase == "up")
				command.kind = ScriptCommand::Kind::TouchUp;
			else
				return fail(verb + " needs down, move or up");
			// "mouse" names its button before the position.
			const std::size_t at = verb == "mouse" ? 4 : 3;
			// The count must be exact: "10 touch down 5 6" has 3 + 2 words, "10 mouse down left 5
			// 6" has 4 + 2.
			if (words.size() != at + 2)
				return fail(verb + " " + phase +
				            (at == 4 ? " needs a button (left, right, middle), x and y" : " needs x and y"));
			if (at == 4)
			{
				const std::string button = Lower(words[3]);
				if (button == "left")
					command.button = SDL_BUTTON_LEFT;
				else if (button == "right")
					command.button = SDL_BUTTON_RIGHT;
				else if (button == "middle")
					command.button = SDL_BUTTON_MIDDLE;
				else
					return fail("unknown mouse button \"" + words[3] + "\" (left, right, middle)");
			}
			// The bounds follow the last upright or landscape line. An x of 400 passes against 480
			// but fails after "upright", where the limit is 320.
			const int width = upright ? VIEW_WIDTH : VIEW_HEIGHT;
			const int height = upright ? VIEW_HEIGHT : VIEW_WIDTH;
			if (!ParseCoordinate(words[at], static_cast<float>(width), command.x) ||
			    !ParseCoordinate(words[at + 1], static_cast<float>(height), command.y))
				return fail(verb + " position " + words[at] + " " + words[at + 1] + " lies outside the " +
				            std::to_string(width) + " x " + std::to_string(height) + " screen");
		}
		else if (verb == "key")
		{
			if (phase == "down")
				command.kind = ScriptCommand::Kind::KeyDown;
			else if (phase == "up")
				command.kind = ScriptCommand::Kind::KeyUp;
			else
				return fail("key needs down or up");
			if (words.size() != 4)
				return fail("key " + phase + " needs one key name");
			command.key = KeycodeFromName(words[3]);
			if (command.key == SDLK_UNKNOWN)
				return fail("unknown key name \"" + words[3] + "\"");
		}
		else if (verb == "text")
		{
			// The rest of the line as typed (the keyboard's text path), one space kept between words.
			const std::string::size_type at = line.find(words[1]) + words[1].size();
			// Skips the one separator after the verb; further blanks belong to the text. The
			// search for the verb cannot hit the frame number, which is all digits. The min keeps
			// substr from throwing when the verb ends the line.
			std::string typed = line.substr(std::min(line.size(), at + 1));
			// Trailing blanks go, and with them the carriage return of a Windows line end.
			while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t' || typed.back() == '\r'))
				typed.pop_back();
			if (words.size() < 3)
				return fail("text needs the text to type");
			// One byte of the event's field stays free for the terminating zero. The size counts
			// UTF-8 bytes, not characters.
			if (typed.size() >= sizeof(SDL_TextInputEvent::text))
				return fail("text is longer than " + std::to_string(sizeof(SDL_TextInputEvent::text) - 1) +
				            " bytes");
			command.kind = ScriptCommand::Kind::Text;
			command.file = typed;
		}
		else if (verb == "screenshot")
		{
			if (words.size() != 3)
				return fail("screenshot needs one file name (without spaces)");
			command.kind = ScriptCommand::Kind::Screenshot;
			command.file = words[2];
		}
		else if (verb == "upright" || verb == "landscape")
		{
			if (words.size() != 2)
				return fail(verb + " takes nothing more");
			// Produces no command, but its frame number has already been taken into the order
			// check.
			upright = verb == "upright";
			continue;
		}
		else if (verb == "quit")
		{
			if (words.size() != 2)
				return fail("quit takes nothing more");
			command.kind = ScriptCommand::Kind::Quit;
		}
		else
		{
			return fail(verb.empty() ? std::string("a command must follow the frame number")
			                         : "unknown command \"" + words[1] + "\"");
		}
		out.push_back(command);
	}
	return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error)
{
	std::ifstream file(path, std::ios::binary);
	if (!file)
	{
		error = path + ": cannot be read";
		return false;
	}
	std::ostringstream text;
	text << file.rdbuf();
	// Only a read error counts. An empty file sets the fail bit on the receiving stream, not this
	// one, and parses as a script without commands.
	if (file.bad())
	{
		error = path + ": cannot be read";
		return false;
	}
	return ParseInputScript(text.str(), path, out, error);
}
} // namespace shell
