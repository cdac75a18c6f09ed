// Careless players who skip what a level is made of, or run off past its
// arena, no longer reach their moment. Each plays a committed input script
// (beside the level's map) to its end: one who skips a ride or a climb finds
// the level's exit shut (the level is not won), and one held against an
// arena's end stays in the view and loses no life unseen.
#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{
struct CarelessCase
{
	const char* name;
	const char* level;
	// Beside the map, under data-src/levels.
	const char* script;
	// The level's set pieces are skipped: it must not be won.
	bool skipsASetPiece;
	// He must lose no life on the way.
	bool keepsHisLives;
};

class CarelessPlay : public testing::TestWithParam<CarelessCase>
{
};

// Frames a hero in play may stand outside the view: half a second.
constexpr int kOutOfViewFrames = 30;

TEST_P(CarelessPlay, NoSkippedSetPieceWinsAndTheHeroStaysInTheView)
{
	const CarelessCase& c = GetParam();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level);
	int outOfView = 0, longestOutOfView = 0, outAtFrame = -1, livesAtStart = -1, livesLeast = 99;
	float outX = 0.f;
	const auto watch = [&](int frame)
	{
		GSLevel* level = game.Level();
		const CWorm* hero = game.Hero();
		if (!level || !hero || !level->IsLoadingEnded())
			return level && level->IsEnded();
		if (livesAtStart < 0)
			livesAtStart = hero->GetLives();
		livesLeast = std::min(livesLeast, hero->GetLives());
		const zov::core::rect<float> view = level->GetCameraRect();
		const bool inPlay = hero->IsActive() && hero->GetHP() > 0 && !level->IsEnded();
		const bool out = hero->GetX() < view.UpperLeftCorner.X || hero->GetX() > view.LowerRightCorner.X ||
		                 hero->GetY() > view.LowerRightCorner.Y;
		outOfView = inPlay && out ? outOfView + 1 : 0;
		if (outOfView > longestOutOfView)
		{
			longestOutOfView = outOfView;
			outAtFrame = frame;
			outX = hero->GetX();
		}
		return level->IsEnded();
	};
	std::string failure;
	const std::string script = (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / c.script).string();
	route::PlayScript(game, script, 120, watch, failure);
	ASSERT_TRUE(failure.empty()) << failure;
	GSLevel* level = game.Level();
	if (c.skipsASetPiece)
	{
		EXPECT_FALSE(level == nullptr || (level->IsEnded() && level->IsWon()))
		    << "won without its set pieces";
	}
	EXPECT_LE(longestOutOfView, kOutOfViewFrames) << "out of the view for " << longestOutOfView
	                                              << " frames up to frame " << outAtFrame << " at x " << outX;
	if (c.keepsHisLives)
	{
		EXPECT_EQ(livesLeast, livesAtStart) << "a life lost";
	}
	game.WriteEndScreenshot((std::filesystem::current_path() / (std::string(c.name) + "-end.png")).string());
}

const CarelessCase kCareless[] = {
    {"UnderWater1PodSkipped", "underWater_1", "underwater/underWater_1.pod-skipped.input", true, false},
    {"UnderWater2RatSkipped", "underWater_2", "underwater/underWater_2.rat-skipped.input", true, false},
    {"Elect02SwitchbackSkipped", "elect_02", "elect/elect_02.switchback-skipped.input", true, false},
    {"ScraptonHeapHeldLeft", "scrapton_heap", "junkyard/scrapton_heap.hold-left.input", false, true},
    {"Thorn02HopBeat", "thorn_02", "thorn/thorn_02.hop-beat.input", false, false},
};
INSTANTIATE_TEST_SUITE_P(Careless, CarelessPlay, testing::ValuesIn(kCareless),
                         [](const testing::TestParamInfo<CarelessCase>& info)
                         { return std::string(info.param.name); });
} // namespace
