#pragma once
// What a bot's boss fight left when its level ended (or the play stopped):
// the end itself, the hero's and the foe's hit points, and what made it a
// contest: when the foe woke, whether the hero was ever hurt, and how many
// frames before the end both stood in the view.
#include <string>

class CActor;

namespace route
{
class RouteGame;

struct FightEnd
{
	// A boss fight lasts at least 45 s on the fixed 16 ms step.
	static constexpr int kMinFightFrames = 2813;

	bool ended = false, won = false;
	int frames = 0, heroHp = 0, foeHp = -1;
	// The first frame the foe was seen awake; -1 never.
	int foeWoke = -1;
	// The hero lost hit points (or a life) at least once.
	bool heroHurt = false;
	// Frames in a row, up to the end, with the foe's and the hero's boxes
	// both in the camera's view.
	int bothInView = 0;
	std::string failure;

	// Looks after a frame; `foe` is the fighter whose hit points count, if
	// it is in the level.
	void Observe(RouteGame& game, const CActor* foe, int frame);
	// Frames from the foe's waking to the level's end.
	int FightFrames() const { return ended && foeWoke >= 0 ? frames - foeWoke : 0; }

private:
	int m_lastHeroHp = -1;
	int m_lastLives = -1;
};
} // namespace route
