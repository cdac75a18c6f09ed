/*
 * Works out the pressed keys from the frame number and arguments alone, keeping no state between
 * calls.
 */
#include "MashBeat.h"

#include "RouteGame.h"

namespace route
{
const char* BeatName(Beat beat)
{
	switch (beat)
	{
	case Beat::Jump:
		return "jump";
	case Beat::JumpWhip:
		return "jump and whip";
	case Beat::JumpFire:
		return "jump and fire";
	case Beat::Every:
		return "every button";
	}
	return "?";
}

std::set<SDL_Keycode> MashKeys(const char* hold, Beat beat, int frame)
{
	std::set<SDL_Keycode> keys;
	if (hold)
		keys = Hold(hold);
	if (frame % 40 < 8)
		keys.insert(GameKey("Jump"));
	const bool whip = beat == Beat::JumpWhip || beat == Beat::Every;
	const bool fire = beat == Beat::JumpFire || beat == Beat::Every;
	if (whip && frame % 20 < 4)
		keys.insert(GameKey("Whip"));
	// Alone, fire falls on frames 0 to 3 of each 20; with whip there, the shift of ten moves it to
	// 10 to 13.
	if (fire && (frame + (whip ? 10 : 0)) % 20 < 4)
		keys.insert(GameKey("Shoot"));
	if (beat == Beat::Every && frame % 80 >= 60)
		keys.insert(GameKey("Up"));
	return keys;
}
} // namespace route
