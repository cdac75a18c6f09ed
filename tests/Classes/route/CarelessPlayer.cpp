/*
 * Turns a seed into a blind player's key presses. The constructor hashes its inputs into the
 * generator's state and draws a style with its numbers; Keys plays that style and Describe words
 * it. A masher goes on drawing inside Keys, so a frame skipped or asked twice shifts the rest of
 * his play. The order and number of draws fix what a seed means: one draw added changes what
 * follows it.
 */
#include "CarelessPlayer.h"

#include "MashBeat.h"
#include "RouteGame.h"

#include <algorithm>
#include <string>

namespace route
{
namespace
{
// The steady beats of the first seeds: the way held, then the beat.
constexpr int kSteadySeeds = 12;
// Each way takes four seeds in a row, one per beat, which makes the twelve; nullptr holds no way.
const char* const kSteadyWays[] = {"Right", "Left", nullptr};

const char* WayName(int way)
{
	return way < 0 ? "Left" : way > 0 ? "Right" : "nothing";
}
} // namespace

CarelessPlayer::CarelessPlayer(const std::string& level, int difficulty, std::uint32_t seed, PlayKind kind,
                               int committedFrames)
{
	// FNV-1a over the level's name, then the difficulty and the seed: a
	// player depends on nothing else.
	std::uint64_t hash = 1469598103934665603ull;
	// The cast gives bytes above 127 the same hash whether char is signed or not.
	for (const char c : level)
		hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
	m_state = hash ^ (static_cast<std::uint64_t>(difficulty) << 40) ^
	          (static_cast<std::uint64_t>(seed) * 0x9e3779b97f4a7c15ull);
	// These seeds draw nothing, so level, difficulty and kind do not change their keys.
	if (seed < kSteadySeeds)
	{
		m_steady = static_cast<int>(seed);
		return;
	}
	const int roll = Between(0, 99);
	if (kind == PlayKind::Race)
		m_style = roll < 45 ? Style::Wiggle : roll < 75 ? Style::Masher : Style::Beat;
	else
		m_style = roll < 45 ? Style::Beat : roll < 85 ? Style::Masher : Style::Wiggle;
	// The chance is drawn only for a platform level with a committed play. Of 1000 committed
	// frames he follows 100 to 700.
	if (kind == PlayKind::Platform && committedFrames > 0 && Chance(35))
		m_followTo = committedFrames * Between(10, 70) / 100;
	if (m_style == Style::Masher)
		DrawMasher();
	else
		DrawBeat();
}

std::uint64_t CarelessPlayer::Next()
{
	// splitmix64: the same numbers on every machine and library.
	std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
	z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
	return z ^ (z >> 31);
}

// Both ends are included; high must not be below low, as high = low - 1 would divide by zero.
int CarelessPlayer::Between(int low, int high)
{
	return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
}

void CarelessPlayer::DrawBeat()
{
	if (m_style == Style::Wiggle)
	{
		m_way = Chance(50) ? 1 : -1;
		m_turnEvery = Between(8, 120);
	}
	else
	{
		const int way = Between(0, 9);
		m_way = way < 5 ? 1 : way < 7 ? -1 : 0;
		if (Chance(40))
			m_turnEvery = Between(120, 900);
	}
	// A wiggle presses buttons only half the time; a beat nearly always.
	const int buttons = Between(0, 99);
	// Leaving here keeps both pulses at period 0, for which On is false on every frame.
	if ((m_style == Style::Wiggle && buttons < 50) || buttons < 5)
		return;
	const int period = Between(10, 90);
	// Braces evaluate left to right, so the length is drawn before the phase on every compiler.
	// With {40, 8, 35} the jump is held on frames 5 to 12, then 45 to 52.
	m_jump = {period, Between(2, period / 2), Between(0, period - 1)};
	const int kind = Between(0, 3); // hop, hop and whip, hop and fire, every button
	m_whip = kind == 1 || kind == 3;
	m_fire = kind == 2 || kind == 3;
	m_up = kind == 3;
	if (m_whip || m_fire)
	{
		const int second = Between(6, 60);
		m_second = {second, Between(2, std::max(2, second / 2)), Between(0, second - 1)};
	}
}

void CarelessPlayer::DrawMasher()
{
	const int way = Between(0, 9);
	m_way = way < 5 ? 1 : way < 7 ? -1 : 0;
	// A new way every 1 to 10 seconds on average.
	m_wayChange = Between(2, 17);
	for (int& chance : m_tapChance)
		chance = Between(10, 200);
	m_tapMax = Between(2, 20);
	m_upChance = Chance(50) ? Between(2, 30) : 0;
}

std::set<SDL_Keycode> CarelessPlayer::Keys(int frame)
{
	// Seed 6 gives way 6 / 4 = 1, Left, and beat 6 % 4 = 2.
	if (m_steady >= 0)
		return MashKeys(kSteadyWays[m_steady / 4], kBeats[m_steady % 4], frame);
	std::set<SDL_Keycode> keys;
	if (m_style == Style::Masher)
	{
		if (Between(0, 999) < m_wayChange)
		{
			const int way = Between(0, 3);
			m_way = way < 2 ? 1 : way < 3 ? -1 : 0;
		}
		static const char* const kButtons[] = {"Jump", "Whip", "Shoot"};
		for (int b = 0; b < 3; ++b)
		{
			// A draw is made only while the button is idle. A new tap starts on this same frame,
			// and another may follow it without a gap.
			if (m_tapLeft[b] == 0 && Between(0, 999) < m_tapChance[b])
				m_tapLeft[b] = Between(1, m_tapMax);
			if (m_tapLeft[b] > 0)
			{
				--m_tapLeft[b];
				keys.insert(GameKey(kButtons[b]));
			}
		}
		// With m_upChance 0 the draw is still made but never succeeds.
		if (m_upLeft == 0 && Between(0, 999) < m_upChance)
			m_upLeft = Between(5, 60);
		if (m_upLeft > 0)
		{
			--m_upLeft;
			keys.insert(GameKey("Up"));
		}
	}
	else
	{
		// A wiggle flips its sign; a beat goes Right, Left, nothing, Right. Frame 0 is left out so
		// the first way lasts a full stretch.
		if (m_turnEvery > 0 && frame > 0 && frame % m_turnEvery == 0)
			m_way = m_style == Style::Wiggle ? -m_way : m_way == 1 ? -1 : m_way == -1 ? 0 : 1;
		if (m_jump.On(frame))
			keys.insert(GameKey("Jump"));
		if (m_whip && m_second.On(frame))
			keys.insert(GameKey("Whip"));
		// With the whip, the shot falls half a beat after it.
		if (m_fire && m_second.On(frame + (m_whip ? m_second.period / 2 : 0)))
			keys.insert(GameKey("Shoot"));
		if (m_up && frame % 80 >= 60)
			keys.insert(GameKey("Up"));
	}
	if (m_way != 0)
		keys.insert(GameKey(m_way > 0 ? "Right" : "Left"));
	return keys;
}

std::string CarelessPlayer::Describe() const
{
	if (m_steady >= 0)
		return std::string(kSteadyWays[m_steady / 4] ? kSteadyWays[m_steady / 4] : "nothing") +
		       " held, the steady " + BeatName(kBeats[m_steady % 4]) + " beat";
	std::string text;
	if (m_followTo > 0)
		text = "the committed play to frame " + std::to_string(m_followTo) + ", then ";
	auto pulse = [](const Pulse& p)
	{
		return std::to_string(p.length) + " of " + std::to_string(p.period) + " (phase " +
		       std::to_string(p.phase) + ")";
	};
	// Names m_way as it stands now, and Keys may change it.
	if (m_style == Style::Masher)
		return text + "random taps (jump, whip, fire " + std::to_string(m_tapChance[0]) + ", " +
		       std::to_string(m_tapChance[1]) + ", " + std::to_string(m_tapChance[2]) +
		       " in 1000 a frame, up to " + std::to_string(m_tapMax) + " frames), " + WayName(m_way) +
		       " held first, a new way " + std::to_string(m_wayChange) + " in 1000 a frame";
	if (m_style == Style::Wiggle)
		text += "Left and Right in turn, " + std::to_string(m_turnEvery) + " frames each";
	else
		text += std::string(WayName(m_way)) + " held" +
		        (m_turnEvery > 0 ? ", turning every " + std::to_string(m_turnEvery) + " frames" : "");
	if (m_jump.period > 0)
		text += ", jump " + pulse(m_jump);
	if (m_whip || m_fire)
		text += std::string(m_whip && m_fire ? ", whip and fire "
		                    : m_whip         ? ", whip "
		                                     : ", fire ") +
		        pulse(m_second);
	if (m_up)
		text += ", up a quarter of the time";
	return text;
}
} // namespace route
