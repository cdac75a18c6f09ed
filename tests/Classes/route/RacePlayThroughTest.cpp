// The built space races played as CI plays them: headless on the fixed step.
// On every difficulty a player can choose, one who does nothing loses each
// race to the rival (every course is a row of gates whose way through moves
// round the tube), and so does one who leans all the way one way or steers
// without looking; the game goes on in the crow's level with the race
// remembered. Each race's committed script (space/space_N.won.input beside
// its map) wins it into the next level of the table on easy and normal, and
// on hard too for the first three races. Shooting the crow and whipping it
// while it is stunned beats it, and the game goes on with the level after the
// lost race.
//
// The scripts are what a steering bot pressed (RaceBot below: it reads the
// course as a player sees it coming). After a change to a course or to the
// race's tuning, record them again by running the scripted tests with
// QM_RECORD_RACE_SCRIPTS set to a folder: each race is then played by the bot
// on easy and its script written there.
#include "CrowFight.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptPlay.h"
#include "ScriptRecorder.h"

#include "AI/Hero/CWorm.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/SpaceRace.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
struct RaceEnd
{
	bool ended = false;
	int next = -1;
	// The race's own index, the crow's and the remembered race, as the running table gives them.
	int current = -1;
	int crow = -1;
	int preLevel = -1;
	int frames = 0;
	// Whether the hero crossed the finish line, and how far the rival was
	// behind him then (along the race; negative: it was ahead).
	bool arrived = false;
	float lead = 0.f;
	// The finish line's distance from the start.
	float length = 0.f;
	std::string failure;
};

// Long enough for the longest race lost and its end.
constexpr int kRaceFrames = 9000;

// The level's end as the running table gives it, in the frame counted from the start.
RaceEnd EndOf(int frame)
{
	RaceEnd end;
	end.ended = true;
	end.next = CCurrentLevel::m_nextLevelId;
	end.current = CCurrentLevel::GetCurLevelId();
	end.crow = CLevelTable::GetLevelIdxByName(L"gorvane");
	end.preLevel = CCurrentLevel::m_preLevelId;
	end.frames = frame;
	return end;
}

// Runs the race until its level ends, tapping away the help picture; the end's
// picture is named by `label`.
RaceEnd RaceBy(route::RouteGame& game, const std::string& label,
               const std::function<std::set<SDL_Keycode>(int)>& keys)
{
	RaceEnd end;
	for (int frame = 0; frame < kRaceFrames; ++frame)
	{
		if (!game.Running(end.failure))
			return end;
		GSLevel* running = game.Level();
		const bool help = running && running->IsTutorialPictureShown();
		game.Frame(running && running->IsLoadingEnded() ? keys(frame) : std::set<SDL_Keycode>{},
		           help && frame % 2 == 0);
		running = game.Level();
		if (running && running->IsEnded())
		{
			end = EndOf(frame);
			break;
		}
	}
	game.WriteScreenshot((std::filesystem::current_path() / (label + "-race-end.png")).string());
	return end;
}

RaceEnd Race(route::RouteGame& game, const std::string& label, const std::set<SDL_Keycode>& held)
{
	return RaceBy(game, label, [&held](int) { return held; });
}

std::string RaceName(int race)
{
	return "space_" + std::to_string(race);
}

std::string ScriptPath(int race)
{
	return (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "space" / (RaceName(race) + ".won.input"))
	    .string();
}

enum Difficulty
{
	kEasy,
	kNormal,
	kHard,
	kOriginal,
};

// The names the executable's --difficulty takes.
const char* const kDifficultyNames[] = {"easy", "normal", "hard", "original"};

// The game in a fresh run of the executable: the random numbers from their start.
std::unique_ptr<route::RouteGame> FreshGame(route::RouteLevel& files, int race, int difficulty = kNormal)
{
	Math::SetSeed(0);
	return std::make_unique<route::RouteGame>(files.GameDir(), RaceName(race), difficulty);
}

// Steers as a player who sees the course coming: each frame it picks the
// tube angle nearest the hero and the tube's bottom that no rock ahead
// blocks, in the middle of the way between them (and no rock about to pass
// lies between), reaching for balls, shields and bubbles on the way, and
// leans the keyboard's virtual tilt toward it; with no way round a wall of
// rocks it spends a shield (the jump key jolts the device).
class RaceBot
{
public:
	std::set<SDL_Keycode> Keys(int frame)
	{
		const IActorLevel* level = CCurrentLevel::m_Curlevel;
		CFlyWorm* hero = SpaceRace::Hero(level, 0);
		const CSpaceObjectManager* manager = SpaceRace::Manager(level);
		if (!hero || !manager || hero->HasArrived())
			return {};
		const float theta = hero->TubeAngle();
		const float pace = -std::min(hero->Speed(), -3000.f);
		const float ahead = pace * kLookSeconds + kHitDepth;
		const float soon = pace * kSwingSeconds + kHitDepth;
		// Rocks met while the hero blinks or shields pass harmlessly.
		float safe = std::max(hero->InvincibleTime(), 0.f);
		if (hero->IsInInvincibleFlight())
			safe = std::max(safe, static_cast<float>(hero->Tuning().shieldDuration) -
			                          static_cast<float>(hero->ShieldTime()) / 1000.f);
		std::vector<float> rocks, soonRocks;
		std::vector<std::pair<float, float>> goodies;
		for (const CSpaceObjectManager::SpaceObjProperty& p : manager->GetProperties())
		{
			const float dz = p.fDistance - hero->Distance();
			if (dz > 0.f || dz < -ahead)
				continue;
			if (p.nClassID != CSpaceObject::kRock)
				goodies.emplace_back(p.fAngle, p.nClassID == CSpaceObject::kBubble ? 0.15f : 0.6f);
			else if (-dz / pace + kSafeSeconds > safe)
			{
				rocks.push_back(p.fAngle);
				if (dz > -soon)
					soonRocks.push_back(p.fAngle);
			}
		}
		float best = theta, bestCost = std::numeric_limits<float>::max();
		for (float a = kLowest; a <= kHighest; a += 0.02f)
		{
			float cost = std::fabs(a - theta) + 0.25f * std::fabs(a - kBottom);
			for (const auto& [angle, bonus] : goodies)
				if (std::fabs(a - angle) < 0.25f)
					cost -= bonus;
			for (const float r : rocks)
			{
				const float off = std::fabs(a - r);
				if (off < kBlock)
					cost += 100.f;
				else if (off < kBlock + kKeepClear)
					cost += 2.f * (kBlock + kKeepClear - off);
			}
			const float lo = std::min(a, theta), hi = std::max(a, theta);
			for (const float r : soonRocks)
				if (r + kBlock > lo && r - kBlock < hi)
					cost += 100.f;
			if (cost < bestCost)
			{
				bestCost = cost;
				best = a;
			}
		}
		std::set<SDL_Keycode> keys;
		const CSpaceHUDObject* hud = SpaceRace::Hud(level);
		if (bestCost >= 50.f && hud && hud->m_nShieldCount[0] > 0 && !hero->IsInInvincibleFlight() &&
		    frame - m_lastJolt > 10)
		{
			keys.insert(route::GameKey("Jump"));
			m_lastJolt = frame;
		}
		const float lean =
		    std::clamp((best - kBottom) / (kSensitivity * kReach), -RocketTilt::kLean, RocketTilt::kLean);
		const float y = hero->Tilt().GetVirtualY();
		if (y < lean - kLeanSlack)
			keys.insert(route::GameKey("Left"));
		else if (y > lean + kLeanSlack)
			keys.insert(route::GameKey("Right"));
		return keys;
	}

private:
	static constexpr float kBottom = 1.5707964f;
	// Half the width a rock hits, and room to spare.
	static constexpr float kBlock = 0.3926991f + 0.12f;
	// Beyond that it keeps to the middle of a way between rocks: the tilt
	// settles short of where it aims.
	static constexpr float kKeepClear = 0.3f;
	// A rock hits from 500 ahead of the hero.
	static constexpr float kHitDepth = 500.f;
	static constexpr float kLookSeconds = 0.8f;
	static constexpr float kSwingSeconds = 0.15f;
	static constexpr float kSafeSeconds = 0.3f;
	// The angles full tilt reaches either way, the default sensitivity's
	// factor and the tilt's reach.
	static constexpr float kLowest = -0.2f, kHighest = 3.35f;
	static constexpr float kSensitivity = 5.f;
	static constexpr float kReach = 1.8325958f;
	static constexpr float kLeanSlack = 0.008f;
	int m_lastJolt = -100;
};

// Plays the race by the bot, tapping away the help picture, until its level
// ends; writes what was pressed as the race's script into `folder`.
RaceEnd RecordRace(route::RouteGame& game, int race, const std::filesystem::path& folder)
{
	route::ScriptRecorder recorder;
	recorder.Note(RaceName(race) + " won by steering round the rocks, played on the fixed 16 ms step from");
	recorder.Note("the level's start (build/Classes/quillmoth --headless --fixed-step --level " +
	              RaceName(race));
	recorder.Note("--input THIS); recorded by RacePlayThroughTest's steering bot.");
	game.Record(&recorder);
	RaceBot bot;
	RaceEnd end;
	for (int frame = 0; frame < kRaceFrames && game.Running(end.failure); ++frame)
	{
		GSLevel* running = game.Level();
		const bool help = running && running->IsTutorialPictureShown();
		game.Frame(running && running->IsLoadingEnded() && !help ? bot.Keys(frame) : std::set<SDL_Keycode>{},
		           help && frame % 2 == 0);
		running = game.Level();
		if (running && running->IsEnded())
		{
			end = EndOf(frame);
			break;
		}
	}
	game.Record(nullptr);
	std::filesystem::create_directories(folder);
	std::ofstream(folder / (RaceName(race) + ".won.input")) << recorder.Text();
	return end;
}

// Plays the race's committed script and then nothing until its level ends.
RaceEnd PlayRaceScript(route::RouteGame& game, int race)
{
	RaceEnd end;
	// The hero's lead over the rival when he crosses the finish line.
	bool arrived = false;
	float lead = 0.f, length = 0.f;
	game.AfterEachFrame(
	    [&arrived, &lead, &length]
	    {
		    const IActorLevel* level = CCurrentLevel::m_Curlevel;
		    CFlyWorm* hero = level ? SpaceRace::Hero(level, 0) : nullptr;
		    const CSpaceGorVane* rival = level ? SpaceRace::Rival(level) : nullptr;
		    if (hero && rival && hero->HasArrived() && !arrived)
		    {
			    arrived = true;
			    lead = rival->Distance() - hero->Distance();
			    length = -SpaceRace::Finish(level, hero->Tuning().race);
		    }
	    });
	route::PlayScript(
	    game, ScriptPath(race), kRaceFrames,
	    [&](int frame)
	    {
		    GSLevel* level = game.Level();
		    if (!level || !level->IsEnded())
			    return false;
		    end = EndOf(frame);
		    return true;
	    },
	    end.failure);
	game.AfterEachFrame({});
	end.arrived = arrived;
	end.lead = lead;
	end.length = length;
	return end;
}

// The race's end by the script, or, on easy, by the bot when scripts are
// being recorded (the other difficulties play the committed script).
RaceEnd ScriptedRace(route::RouteGame& game, int race, int difficulty)
{
	const char* folder = std::getenv("QM_RECORD_RACE_SCRIPTS");
	const RaceEnd end =
	    folder && difficulty == kEasy ? RecordRace(game, race, folder) : PlayRaceScript(game, race);
	game.WriteEndScreenshot((std::filesystem::current_path() /
	                         (RaceName(race) + "-" + kDifficultyNames[difficulty] + "-won-end.png"))
	                            .string());
	return end;
}

// A race and the difficulty it is played on.
using RaceOn = std::tuple<int, int>;

std::string RaceOnName(const ::testing::TestParamInfo<RaceOn>& info)
{
	return RaceName(std::get<0>(info.param)) + "_" + kDifficultyNames[std::get<1>(info.param)];
}

class RacePlayThrough : public ::testing::TestWithParam<RaceOn>
{
protected:
	int RaceNumber() const { return std::get<0>(GetParam()); }
	int DifficultyNumber() const { return std::get<1>(GetParam()); }
	std::string Label() const { return RaceName(RaceNumber()) + "-" + kDifficultyNames[DifficultyNumber()]; }
	std::string Name() const
	{
		return RaceName(RaceNumber()) + " on " + kDifficultyNames[DifficultyNumber()];
	}
};
} // namespace

TEST_P(RacePlayThrough, DoingNothingLosesToTheRivalAndLeadsToTheCrow)
{
	route::RouteLevel files;
	const auto game = FreshGame(files, RaceNumber(), DifficultyNumber());
	const RaceEnd end = Race(*game, Label(), {});
	std::printf("%s idle: ended %d after %d frames, next level %d\n", Name().c_str(), end.ended, end.frames,
	            end.next);
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.crow);
	EXPECT_EQ(end.preLevel, end.current);
}

// Leaning all the way one way keeps the hero along a wall of the tube, where
// every course keeps rocks too: that loses like doing nothing.
TEST_P(RacePlayThrough, LeaningOneWayAllTheRaceLosesToTheRival)
{
	for (const char* key : {"Left", "Right"})
	{
		SCOPED_TRACE(key);
		route::RouteLevel files;
		const auto game = FreshGame(files, RaceNumber(), DifficultyNumber());
		const RaceEnd end = Race(*game, Label(), {route::GameKey(key)});
		std::printf("%s holding %s: ended %d after %d frames, next level %d\n", Name().c_str(), key,
		            end.ended, end.frames, end.next);
		ASSERT_TRUE(end.failure.empty()) << end.failure;
		ASSERT_TRUE(end.ended);
		EXPECT_EQ(end.next, end.crow);
	}
}

// Every difficulty the executable offers; a new game from the menu plays on easy.
INSTANTIATE_TEST_SUITE_P(Races, RacePlayThrough,
                         ::testing::Combine(::testing::Range(1, 8),
                                            ::testing::Range(int{kEasy}, kOriginal + 1)),
                         RaceOnName);

class RaceScript : public RacePlayThrough
{
};

TEST_P(RaceScript, WinsIntoTheNextLevel)
{
	route::RouteLevel files;
	const auto game = FreshGame(files, RaceNumber(), DifficultyNumber());
	const RaceEnd end = ScriptedRace(*game, RaceNumber(), DifficultyNumber());
	std::printf("%s scripted: ended %d after %d frames, next level %d\n", Name().c_str(), end.ended,
	            end.frames, end.next);
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	EXPECT_EQ(end.next, end.current + 1);
}

INSTANTIATE_TEST_SUITE_P(Races, RaceScript,
                         ::testing::Combine(::testing::Range(1, 8),
                                            ::testing::Values(int{kEasy}, int{kNormal})),
                         RaceOnName);
INSTANTIATE_TEST_SUITE_P(FirstRacesOnHard, RaceScript,
                         ::testing::Combine(::testing::Range(1, 4), ::testing::Values(int{kHard})),
                         RaceOnName);

TEST(RaceLost, TheCrowBeatenAfterALostRaceLeadsOnFromThatRace)
{
	route::RouteLevel files;
	const auto owner = FreshGame(files, 1);
	route::RouteGame& game = *owner;
	const RaceEnd end = Race(game, "space_1", {});
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.next, end.crow);

	// The game goes on into the crow's level by itself.
	std::string why;
	for (int frame = 0; frame < 600; ++frame)
	{
		ASSERT_TRUE(game.Running(why)) << why;
		if (game.Level() && CCurrentLevel::GetCurLevelId() == end.crow && !game.Level()->IsEnded())
			break;
		game.Frame({});
	}
	ASSERT_EQ(CCurrentLevel::GetCurLevelId(), end.crow);
	const int frames = route::FightCrow(game, why);
	std::printf("gorvane: beaten after %d frames\n", frames);
	game.WriteScreenshot((std::filesystem::current_path() / "gorvane-end.png").string());
	ASSERT_GE(frames, 0) << why;
	EXPECT_TRUE(game.Level() && game.Level()->IsWon());
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, end.current + 1) << "the level after the lost race";
}

// A hero who holds one way and presses jump (a shield's jolt) and fire at a
// steady beat, never looking at the course, flies along a wall: on easy its
// rocks and the rival still beat him.
TEST_P(RacePlayThrough, LeaningOneWayWithJumpAndFireAtABeatLosesToTheRival)
{
	for (const char* key : {"Left", "Right"})
	{
		SCOPED_TRACE(key);
		route::RouteLevel files;
		const auto game = FreshGame(files, RaceNumber(), DifficultyNumber());
		const RaceEnd end = RaceBy(*game, Label() + "-beat",
		                           [key](int frame)
		                           {
			                           std::set<SDL_Keycode> keys = route::Hold(key);
			                           if (frame % 40 < 8)
				                           keys.insert(route::GameKey("Jump"));
			                           if (frame % 20 < 4)
				                           keys.insert(route::GameKey("Shoot"));
			                           return keys;
		                           });
		std::printf("%s holding %s with the beat: ended %d after %d frames, next level %d\n", Name().c_str(),
		            key, end.ended, end.frames, end.next);
		ASSERT_TRUE(end.failure.empty()) << end.failure;
		ASSERT_TRUE(end.ended);
		EXPECT_EQ(end.next, end.crow);
	}
}

// A hand that steers without looking: Left and Right in turn, each held a
// whole period (the last frames of each released when `gap` is set); every
// key mashed at random; or short random taps either way.
struct BlindHand
{
	const char* name;
	int period = 0;
	int phase = 0;
	int gap = 0;
	unsigned seed = 0;
	bool mash = false;
};

const BlindHand kBlindHands[] = {
    {"wiggle 12", 12},          {"wiggle 24", 24, 6},  {"wiggle 30", 30, 15}, {"wiggle 38", 38},
    {"wiggle 60", 60, 20, 10},  {"wiggle 80", 80, 40}, {"wiggle 100", 100},   {"mash", 0, 0, 0, 1, true},
    {"mash", 0, 0, 0, 2, true}, {"taps", 0, 0, 0, 1},  {"taps", 0, 0, 0, 2},  {"taps", 0, 0, 0, 3},
};

// The keys of a blind hand, drawn ahead from its seed.
class BlindKeys
{
public:
	explicit BlindKeys(const BlindHand& hand) : m_hand(hand)
	{
		std::srand(hand.seed);
		const auto draw = [](int lo, int hi) { return lo + std::rand() % (hi - lo + 1); };
		if (hand.mash)
		{
			const char* const keys[] = {"Left", "Right", "Up", "Down", "Jump", "Whip", "Shoot"};
			m_frames.resize(kRaceFrames);
			for (const char* key : keys)
				for (int f = draw(0, 20); f < kRaceFrames; f += draw(6, 30))
					for (int end = std::min(f + draw(3, 10), kRaceFrames); f < end; ++f)
						m_frames[static_cast<std::size_t>(f)].insert(route::GameKey(key));
		}
		else if (hand.period == 0)
		{
			m_frames.resize(kRaceFrames);
			for (int f = draw(0, 40); f < kRaceFrames; f += draw(5, 45))
			{
				const char* key = std::rand() % 2 ? "Left" : "Right";
				for (int end = std::min(f + draw(3, 20), kRaceFrames); f < end; ++f)
					m_frames[static_cast<std::size_t>(f)].insert(route::GameKey(key));
			}
		}
	}

	std::set<SDL_Keycode> operator()(int frame) const
	{
		if (!m_frames.empty())
			return m_frames[static_cast<std::size_t>(std::clamp(frame, 0, kRaceFrames - 1))];
		const int f = frame + m_hand.phase;
		if (f % m_hand.period >= m_hand.period - m_hand.gap)
			return {};
		return route::Hold((f / m_hand.period) % 2 ? "Right" : "Left");
	}

private:
	BlindHand m_hand;
	std::vector<std::set<SDL_Keycode>> m_frames;
};

// No hand that steers without looking wins a race: the course's gates ask
// for the way through to be read, and each rock flown into costs time and
// hit points.
TEST_P(RacePlayThrough, NoBlindHandWinsTheRace)
{
	for (const BlindHand& hand : kBlindHands)
	{
		const std::string pattern = std::string(hand.name) + " (seed " + std::to_string(hand.seed) + ")";
		SCOPED_TRACE(pattern);
		route::RouteLevel files;
		const auto game = FreshGame(files, RaceNumber(), DifficultyNumber());
		const BlindKeys keys(hand);
		const RaceEnd end = RaceBy(*game, Label() + "-blind", [&keys](int frame) { return keys(frame); });
		std::printf("%s, %s: ended %d after %d frames, next level %d\n", Name().c_str(), pattern.c_str(),
		            end.ended, end.frames, end.next);
		ASSERT_TRUE(end.failure.empty()) << end.failure;
		EXPECT_FALSE(end.ended && end.next == end.current + 1) << Name() << " won by " << pattern;
	}
}

class RaceDifficulty : public ::testing::TestWithParam<int>
{
};

// The same steering (the race's committed script) against the rival on each
// difficulty: the hero's lead over it as he crosses the finish line shrinks
// from easy to normal to hard, each step by at least a twentieth of the course
// (hard may lose the later races outright: a lead below zero).
TEST_P(RaceDifficulty, TheSameSteeringLeadsTheRivalByLessFromEasyToHard)
{
	const int race = GetParam();
	std::array<float, 3> lead{};
	float length = 0.f;
	for (const int difficulty : {int{kEasy}, int{kNormal}, int{kHard}})
	{
		SCOPED_TRACE(kDifficultyNames[difficulty]);
		route::RouteLevel files;
		const auto game = FreshGame(files, race, difficulty);
		const RaceEnd end = PlayRaceScript(*game, race);
		ASSERT_TRUE(end.failure.empty()) << end.failure;
		ASSERT_TRUE(end.arrived) << "the hero never crossed the finish line";
		lead[static_cast<std::size_t>(difficulty)] = end.lead;
		length = end.length;
		std::printf("%s on %s: the hero leads the rival by %.0f at the finish (the course %.0f long)\n",
		            RaceName(race).c_str(), kDifficultyNames[difficulty], end.lead, length);
	}
	ASSERT_GT(length, 0.f);
	EXPECT_GT(lead[kEasy] - lead[kNormal], length * 0.05f);
	EXPECT_GT(lead[kNormal] - lead[kHard], length * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Races, RaceDifficulty, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return RaceName(info.param); });
