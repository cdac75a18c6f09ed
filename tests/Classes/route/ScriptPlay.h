#pragma once
// Feeds a committed input script (the executable's `--input` format) to a
// game in the test frame by frame, as the shell would: its keys and touches
// are held from the frame they go down until the frame they come up.
#include <functional>
#include <string>

namespace route
{
class RouteGame;

// Plays the script until `done` answers true after a frame, the script's
// last frame has passed `extraFrames` ago, or the game cannot go on (the
// reason in `failure`, also when the script cannot be read). The game's next
// frame is the script's frame `fromFrame` (its commands before it are held
// from then on). Returns the frames run.
int PlayScript(RouteGame& game, const std::string& script, int extraFrames,
               const std::function<bool(int frame)>& done, std::string& failure, int fromFrame = 0);
} // namespace route
