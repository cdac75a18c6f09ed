/*
 * Turns a script's list of changes into the full state Frame expects: the commands are read once,
 * then each frame applies those that are due to a held set and a touch flag. It relies on the
 * commands being in frame order.
 */
#include "ScriptPlay.h"

#include "InputScript.h"
#include "RouteGame.h"

#include <set>
#include <vector>

namespace route
{
int PlayScript(RouteGame& game, const std::string& script, int extraFrames,
               const std::function<bool(int frame)>& done, std::string& failure, int fromFrame)
{
	std::vector<shell::ScriptCommand> commands;
	if (!shell::LoadInputScript(script, commands, failure))
		return 0;
	const int last = commands.empty() ? 0 : commands.back().frame;
	std::set<SDL_Keycode> held;
	bool touch = false;
	std::size_t next = 0;
	for (int frame = fromFrame; frame <= last + extraFrames; ++frame)
	{
		if (!game.Running(failure))
			return frame - fromFrame;
		// Due means at or before this frame, so with fromFrame 50 a key pressed at 10 is held from
		// the first frame played.
		for (; next < commands.size() && commands[next].frame <= frame; ++next)
		{
			const shell::ScriptCommand& c = commands[next];
			if (c.kind == shell::ScriptCommand::Kind::KeyDown)
				held.insert(c.key);
			else if (c.kind == shell::ScriptCommand::Kind::KeyUp)
				held.erase(c.key);
			else if (c.kind == shell::ScriptCommand::Kind::TouchDown)
				touch = true;
			else if (c.kind == shell::ScriptCommand::Kind::TouchUp)
				touch = false;
		}
		game.Frame(held, touch);
		if (done(frame))
			return frame + 1 - fromFrame;
	}
	// Both ends count: last 100 and 20 extra from frame 0 make 121 frames.
	return last + extraFrames + 1 - fromFrame;
}
} // namespace route
