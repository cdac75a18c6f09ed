/*
 * Walks once through a script's commands and translates them into SDL events. m_next marks the
 * first command not yet handed out: due moves it forward, while pending only looks ahead from it.
 * Both stop at the first later frame, so the commands must be sorted by frame. ToEvent is
 * independent of that position.
 */
#include "InputScriptPlayer.h"

#include "FixedStepClock.h"

#include <SDL2/SDL_timer.h>

#include <cmath>

namespace shell
{
std::vector<ScriptCommand> InputScriptPlayer::due(int frame)
{
	std::vector<ScriptCommand> out;
	// Commands of frames that were passed over are handed out late, not lost: due(12) after due(9)
	// returns those of frames 10 to 12.
	while (m_next < m_commands.size() && m_commands[m_next].frame <= frame)
		out.push_back(m_commands[m_next++]);
	return out;
}

bool InputScriptPlayer::pending(int frame, ScriptCommand::Kind kind) const
{
	for (std::size_t i = m_next; i < m_commands.size() && m_commands[i].frame <= frame; ++i)
		if (m_commands[i].kind == kind)
			return true;
	return false;
}

bool InputScriptPlayer::ToEvent(const ScriptCommand& command, const PictureRect& picture, SDL_Event& out)
{
	// Zeroed first, so the fields not set below hold 0 and the text is terminated.
	out = {};
	// Event times follow the game's clock in fixed-step runs, so they repeat too.
	const Uint32 now = FixedStepClock::Installed() ? FixedStepClock::Now() : SDL_GetTicks();
	// Points of the upright picture: 480 x 320, or 320 x 480 while it stands upright (the catalog).
	const bool upright = picture.height > picture.width;
	const int w = upright ? VIEW_WIDTH : VIEW_HEIGHT;
	const int h = upright ? VIEW_HEIGHT : VIEW_WIDTH;
	// Scales the script's point to the picture and adds the picture's offset. For a 960 x 640
	// picture at (0, 40), the point (240, 160) becomes (480, 360).
	const int wx = picture.x + static_cast<int>(std::lround(command.x * picture.width / w));
	const int wy = picture.y + static_cast<int>(std::lround(command.y * picture.height / h));
	switch (command.kind)
	{
	case ScriptCommand::Kind::TouchDown:
	case ScriptCommand::Kind::TouchUp:
		out.button.type =
		    command.kind == ScriptCommand::Kind::TouchDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
		out.button.timestamp = now;
		out.button.which = 0;
		out.button.button = command.button;
		out.button.state = command.kind == ScriptCommand::Kind::TouchDown ? SDL_PRESSED : SDL_RELEASED;
		out.button.clicks = 1;
		out.button.x = wx;
		out.button.y = wy;
		return true;
	case ScriptCommand::Kind::TouchMove:
		out.motion.type = SDL_MOUSEMOTION;
		out.motion.timestamp = now;
		out.motion.which = 0;
		// Motion events carry a mask of held buttons, not a button number.
		out.motion.state = SDL_BUTTON(command.button);
		out.motion.x = wx;
		out.motion.y = wy;
		return true;
	case ScriptCommand::Kind::KeyDown:
	case ScriptCommand::Kind::KeyUp:
		out.key.type = command.kind == ScriptCommand::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
		out.key.timestamp = now;
		out.key.state = command.kind == ScriptCommand::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
		out.key.keysym.sym = command.key;
		out.key.keysym.scancode = SDL_GetScancodeFromKey(command.key);
		out.key.keysym.mod = KMOD_NONE;
		return true;
	case ScriptCommand::Kind::Text:
		out.text.type = SDL_TEXTINPUT;
		out.text.timestamp = now;
		// copy adds no terminating zero; the last byte, left at 0 above, provides it.
		command.file.copy(out.text.text, sizeof(out.text.text) - 1);
		return true;
	// Screenshots and quit have no event; the caller has to carry them out.
	default:
		return false;
	}
}
} // namespace shell
