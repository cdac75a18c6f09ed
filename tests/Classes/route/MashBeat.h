#pragma once
// The careless player's steady beats: the keys a player who never looks at
// the screen presses on one steady beat, holding one way or none. They are
// the careless players' first seeds (CarelessPlayer.h).
#include <SDL2/SDL_keycode.h>

#include <set>

namespace route
{
enum class Beat
{
	Jump,
	JumpWhip,
	JumpFire,
	Every,
};

inline constexpr Beat kBeats[] = {Beat::Jump, Beat::JumpWhip, Beat::JumpFire, Beat::Every};

// "jump", "jump and whip", "jump and fire", "every button".
const char* BeatName(Beat beat);

// The keys held on this frame: the way held (null: none) and the beat. Jump
// held 8 frames of every 40; whip and fire 4 of every 20, half a beat apart
// when both are pressed; in the every-button beat Up is also held a quarter
// of the time, so whips and shots go up as well as ahead.
std::set<SDL_Keycode> MashKeys(const char* hold, Beat beat, int frame);
} // namespace route
