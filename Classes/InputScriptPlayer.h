#pragma once

// Plays an input script during a run: hands out the commands due at each
// frame and turns touches and keys into the SDL events a mouse and keyboard
// would send, so they take the shell's ordinary input path.
#include "InputScript.h"
#include "ShellGeometry.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace shell
{
class InputScriptPlayer
{
public:
	explicit InputScriptPlayer(std::vector<ScriptCommand> commands) : m_commands(std::move(commands)) {}

	// The commands due before drawing this frame, in script order; each is handed out once.
	std::vector<ScriptCommand> due(int frame);
	bool finished() const { return m_next >= m_commands.size(); }
	// Whether a command of this kind is among those not yet handed out that are due by this frame.
	bool pending(int frame, ScriptCommand::Kind kind) const;

	// The SDL event of a touch or key command, in window coordinates of the
	// picture; false for the other commands.
	static bool ToEvent(const ScriptCommand& command, const PictureRect& picture, SDL_Event& out);

private:
	std::vector<ScriptCommand> m_commands;
	std::size_t m_next = 0;
};
} // namespace shell
