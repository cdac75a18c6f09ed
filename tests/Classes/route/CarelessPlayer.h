#pragma once
// A player who never looks at the screen, drawn from a seed: the level, the
// difficulty and the seed give the same keys on every run. He keeps a beat
// (a period, a phase and a press length for the jump and for a second
// button, holding one way or none, now and then turning), wiggles Left and
// Right, or mashes at random with the way held changing now and then. Seeds
// 0 to 11 are the steady beats careless players were first tried with (a
// jump 8 of every 40 frames, a whip or shot 4 of every 20; Right, Left or
// nothing held), so a row found with them reads as before.
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <set>
#include <string>

namespace route
{
// What the careless player plays: a platform level (or a boss fight), a
// race (he steers and jolts) or a round of the rope duel.
enum class PlayKind
{
	Platform,
	Race,
	Duel,
};

class CarelessPlayer
{
public:
	// `committedFrames`: the frames of the level's committed play (its route
	// or won input), 0 when it has none; a player may follow it to a frame
	// of it before he stops looking.
	CarelessPlayer(const std::string& level, int difficulty, std::uint32_t seed, PlayKind kind,
	               int committedFrames);

	// The frame of the committed play he follows before he stops looking; 0: none.
	int FollowTo() const { return m_followTo; }
	// The keys held on the careless frame `frame` (counted from his first);
	// asked once for every frame, in order.
	std::set<SDL_Keycode> Keys(int frame);
	// What he does, in words, for a failing row.
	std::string Describe() const;

private:
	enum class Style
	{
		Beat,
		Wiggle,
		Masher,
	};
	struct Pulse
	{
		int period = 0, length = 0, phase = 0;
		bool On(int frame) const { return period > 0 && (frame + phase) % period < length; }
	};
	std::uint64_t Next();
	int Between(int low, int high);
	bool Chance(int percent) { return Between(0, 99) < percent; }
	void DrawBeat();
	void DrawMasher();

	std::uint64_t m_state;
	// One of the first seeds' steady beats (the seed), else -1.
	int m_steady = -1;
	Style m_style = Style::Beat;
	int m_followTo = 0;
	// Beat and wiggle: the way held (-1 Left, 0 none, 1 Right), turned every
	// `m_turnEvery` frames when that is above 0 (a wiggle turns between Left and Right).
	int m_way = 1;
	int m_turnEvery = 0;
	Pulse m_jump, m_second;
	bool m_whip = false, m_fire = false, m_up = false;
	// Masher: chances in a thousand per frame of a new tap, and the taps under way.
	int m_wayChange = 0;
	int m_tapChance[3] = {};
	int m_tapMax = 0;
	int m_tapLeft[3] = {};
	int m_upChance = 0, m_upLeft = 0;
};
} // namespace route
