// The flying chicken's hall (lab/lab_03) played as CI plays it: headless on
// the fixed step, by its committed input script (lab_03.won.input beside its
// map): the walk in, then the fight until the beaten chicken, lying on its
// back, ends the level. The route driver cannot play it: the chicken flies after the hero,
// and its bombs must be run from as they drop.
//
// The script is what a fighting bot pressed (route::ChickenFighter: it sees
// what a player sees and answers a bomb a player's reaction time after it
// drops). After a change to the hall or to the chicken's or the hero's
// tuning, record it again by running the test with QM_RECORD_CHICKEN_SCRIPT
// set to a folder: the bot then plays the level and writes its script there.
#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Backdrop/CLabBallForeground.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CFlyChicken.h"
#include "BotScript.h"
#include "ChickenFighter.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "generated/Lv05CockAnim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

// Named: the route tests are built as one unit with the cat's.
namespace chicken_fight
{
constexpr int kMaxFrames = 12000;
// The crash after the last hit lasts two seconds.
constexpr int kAfterScript = 300;
// The last second before the level ends.
constexpr int kSeenBeforeEnd = 60;
// The hall's inner faces of its end walls, and how far past one the hero's
// middle may press for a frame before it pushes him out.
constexpr float kHallLeft = 32.f, kHallRight = 2528.f;
constexpr float kWallGive = 12.f;
// The hall's floor.
constexpr float kFloorY = 512.f;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lab" / "lab_03.won.input";
}

// The level draws its actors in its list's order, the later over the earlier.
bool DrawnOver(GSLevel& level, const CActor* top, const CActor* below)
{
	const std::vector<CActor*>& all = level.GetAllActors();
	const auto t = std::find(all.begin(), all.end(), top);
	const auto b = std::find(all.begin(), all.end(), below);
	return t != all.end() && b != all.end() && t > b;
}

// How low the chicken's missiles and the hall's boiling balls went over a
// play: a missile that misses its hero should burst on the floor, and a ball
// be seen only once it has boiled up out of it, neither over the floor's band
// and the ammunition counter drawn there.
struct MissileWatch
{
	float lowest = -1e9f;
	float lowestBall = -1e9f;
	int ballsShown = 0;

	void ObserveBalls(GSLevel& level)
	{
		const CForegroundAnimManager* foregrounds = level.GetForegrounds();
		for (int i = 0; foregrounds && i < foregrounds->GetCount(); ++i)
			if (auto* balls = dynamic_cast<CLabBallForeground*>(foregrounds->GetForegroundAnim(i)))
				for (int slot = 0; slot < CForegroundAnim::POOL_SIZE; ++slot)
					if (balls->IsActive(slot) && balls->IsShown(slot))
					{
						AnimObject2D& ball = balls->GetSprite(slot);
						++ballsShown;
						lowestBall = std::max(
						    lowestBall, ball.m_fPosY + static_cast<float>(ball.GetFrameHeight(0)) / 2.f);
					}
	}

	void Observe(const CFlyChicken* chicken)
	{
		if (!chicken)
			return;
		for (const CAttachActor* missile : chicken->Missiles())
			if (missile && missile->m_bActive)
				lowest = std::max(lowest, missile->GetY());
	}
};

// How low the living chicken's drawing reached over a play: chasing a hero
// on the floor, turning, hurt or dropping its bomb, its feet stay above the
// floor's line, out of the band under it where the ammunition counter is
// drawn. Beaten, its tumble lands it on the ground.
struct DrawingWatch
{
	float lowest = -1e9f;
	int lowestFrame = -1, anim = -1;

	void Observe(CFlyChicken* chicken, int frame)
	{
		if (!chicken || !chicken->IsActive() || chicken->GetHP() <= 0)
			return;
		const float bottom = chicken->GetY() + static_cast<float>(chicken->GetFrameBox().LowerRightCorner.Y);
		if (bottom <= lowest)
			return;
		lowest = bottom;
		lowestFrame = frame;
		anim = chicken->m_nAnim;
	}
	void Expect() const
	{
		EXPECT_LE(lowest, kFloorY) << "its drawing sank into the floor at frame " << lowestFrame
		                           << " in animation " << anim;
	}
};

route::BotScript FightScript()
{
	return {ScriptPath(),
	        "QM_RECORD_CHICKEN_SCRIPT",
	        {"lab_03 won: the walk into the hall, the flying chicken whipped down, its bombs run",
	         "from; played on the fixed 16 ms step from the level's start (build/Classes/quillmoth",
	         "--headless --fixed-step --level lab_03 --input THIS); recorded by",
	         "FlyChickenPlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}
} // namespace chicken_fight

// The chicken whipped down, its bombs run from and its missiles taken: a
// fight of more than 45 s through both its answers (bombs above 40 % of its
// hit points, missiles below) that hurts the hero; its death ends the level,
// won, with the hero alive, the beaten chicken lying in view beside him.
// Alive, its drawing never sinks below the floor's line.
TEST(LevelPlayThrough, Lab03)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	route::ChickenFighter bot;
	route::FightEnd end;
	// Whenever it touches him, he is drawn over it.
	bool pecked = false, drawnOver = true, bombed = false, missiles = false, lying = false;
	chicken_fight::MissileWatch missileWatch;
	chicken_fight::DrawingWatch drawingWatch;
	chicken_fight::FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    CFlyChicken* chicken = game.Level() ? route::ChickenFighter::Chicken(*game.Level()) : nullptr;
		    end.Observe(game, chicken, frame);
		    missileWatch.Observe(chicken);
		    drawingWatch.Observe(chicken, frame);
		    if (game.Level())
			    missileWatch.ObserveBalls(*game.Level());
		    if (chicken && game.Hero() && chicken->IsCollisionWithHero(game.Hero()))
		    {
			    pecked = true;
			    drawnOver = drawnOver && chicken_fight::DrawnOver(*game.Level(), game.Hero(), chicken);
		    }
		    if (chicken)
		    {
			    bombed = bombed || (chicken->Bomb() && chicken->Bomb()->m_bActive);
			    missiles = missiles || !chicken->Missiles().empty();
			    lying = chicken->GetHP() <= 0 && chicken->m_nAnim == Lv05CockAnim::chicken_down &&
			            chicken->m_V.Y == 0.f;
		    }
		    return end.ended;
	    },
	    end.failure);
	std::printf("lab_03: ended %d, won %d after %d frames (fight %d), hero HP %d, chicken HP %d\n", end.ended,
	            end.won, end.frames, end.FightFrames(), end.heroHp, end.foeHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "lab_03-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	EXPECT_TRUE(pecked);
	EXPECT_TRUE(drawnOver) << "the chicken pecking him hides him";
	EXPECT_TRUE(bombed) << "its first answer, the bomb";
	EXPECT_TRUE(missiles) << "its answer below 40 %, the missiles";
	EXPECT_TRUE(end.heroHurt);
	EXPECT_GE(end.FightFrames(), route::FightEnd::kMinFightFrames);
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_LE(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
	EXPECT_TRUE(lying) << "beaten, it lies on the ground";
	EXPECT_GE(end.bothInView, chicken_fight::kSeenBeforeEnd) << "the beaten chicken and the hero in view";
	EXPECT_LE(missileWatch.lowest, chicken_fight::kFloorY) << "a missile went on below the floor";
	EXPECT_GT(missileWatch.ballsShown, 0) << "the hall boiled over as the fight turned";
	EXPECT_LE(missileWatch.lowestBall, chicken_fight::kFloorY) << "a boiling ball was seen in the floor";
	drawingWatch.Expect();
}

namespace chicken_fight
{
// Holds `key` from the level's start for up to `frames` frames (until he
// loses a life); the least and most x his middle reached.
void RunInto(const char* key, int frames, float& least, float& most)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	int lives = -1;
	const route::BotScript::Bot run = [&](GSLevel&, const CWorm&, int) { return route::Hold(key); };
	for (int frame = 0; frame < frames && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, run, frame);
		if (!game.Level() || !game.Hero() || !game.Level()->IsLoadingEnded())
			continue;
		if (lives < 0)
			lives = game.Hero()->GetLives();
		if (game.Hero()->GetHP() <= 0 || game.Hero()->GetLives() < lives)
			break;
		least = std::min(least, game.Hero()->GetX());
		most = std::max(most, game.Hero()->GetX());
	}
	ASSERT_TRUE(why.empty()) << why;
}
} // namespace chicken_fight

// The hall's left wall holds a hero who runs into it from his start.
TEST(LevelPlayThrough, Lab03HallWallHoldsTheHero)
{
	float least = 1e9f, most = -1e9f;
	chicken_fight::RunInto("Left", 300, least, most);
	EXPECT_LT(least, most) << "he was seen walking";
	EXPECT_GE(least, chicken_fight::kHallLeft - chicken_fight::kWallGive);
}

// A hero who runs right past the chicken is pushed out of its body as it
// flies after him and pins him to the hall's left wall; the push must stop
// at the wall, not squeeze him through it to fall under the hall's floor.
TEST(LevelPlayThrough, Lab03ChickenNeverPushesTheHeroThroughTheWall)
{
	float least = 1e9f, most = -1e9f;
	chicken_fight::RunInto("Right", 900, least, most);
	EXPECT_GE(least, chicken_fight::kHallLeft - chicken_fight::kWallGive);
	EXPECT_LE(most, chicken_fight::kHallRight + chicken_fight::kWallGive);
}

namespace chicken_fight
{
// One end of the hall: the key that runs there, where his middle stands
// against its wall, and the key of the way out.
struct HallEnd
{
	const char* name;
	const char* toWall;
	const char* away;
	float wallX;
};

// What a hero who backs up against one end wall meets there.
struct AtTheWall
{
	// Frames the chicken's drawing reached into a wall or out of the view.
	int intoWall = 0, outOfView = 0;
	// Frames its body lay over him while he stood at the wall.
	int overHim = 0;
	// Its animations seen while he was at the wall or getting away.
	std::set<int> anims;
	bool reachedWall = false, gotPast = false;
};

// He runs into the hall until the chicken wakes, then to the end wall,
// stands there whipping on a beat for a few seconds while it comes, is hit
// and turns, and then jumps away over it.
AtTheWall BackUpAgainst(const HallEnd& end)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	AtTheWall seen;
	enum
	{
		Wake,
		ToWall,
		Stand,
		Away,
	} phase = Wake;
	int standFrames = 0, awayFrames = 0;
	const bool leftEnd = end.wallX < 1000.f;
	for (int frame = 0; frame < 2400 && game.Running(why); ++frame)
	{
		const route::BotScript::Bot keys = [&](GSLevel&, const CWorm& hero, int)
		{
			std::set<SDL_Keycode> held;
			if (phase == Wake)
				held = route::Hold("Right");
			else if (phase == ToWall)
			{
				// Jumping on a beat: it may stand between him and the wall.
				held = route::Hold(end.toWall);
				if (frame % 30 < 8)
					held.insert(route::GameKey("Jump"));
			}
			else if (phase == Stand && hero.IsFace2Right() != leftEnd)
				held.insert(route::GameKey(end.away));
			else if (phase == Stand && frame % 20 < 4)
				held.insert(route::GameKey("Whip"));
			else if (phase == Away)
			{
				// Straight up first, then over it.
				if (awayFrames >= 8)
					held = route::Hold(end.away);
				if (awayFrames < 20)
					held.insert(route::GameKey("Jump"));
			}
			return held;
		};
		route::BotScript::Frame(game, keys, frame);
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		CFlyChicken* chicken = level ? route::ChickenFighter::Chicken(*level) : nullptr;
		if (!level || !hero || !level->IsLoadingEnded() || !chicken)
			continue;
		const float x = hero->GetX();
		const bool awake = chicken->IsActive() && chicken->GetHP() > 0;
		const zov::core::rect<int> body = chicken->GetActorColBoxInWorld();
		if (phase == Wake && awake)
			phase = ToWall;
		else if (phase == ToWall && std::fabs(x - end.wallX) < 4.f)
			phase = Stand;
		else if (phase == Stand && ++standFrames > 360)
			phase = Away;
		else if (phase == Away && ++awayFrames > 200)
			break;
		if (!awake || phase < Stand)
			continue;
		const zov::core::rect<int> drawn =
		    chicken->GetFrameBox() +
		    zov::core::vector2d<int>(static_cast<int>(chicken->GetX()), static_cast<int>(chicken->GetY()));
		const zov::core::rect<float> view = level->GetCameraRect();
		seen.intoWall += drawn.UpperLeftCorner.X < kHallLeft || drawn.LowerRightCorner.X > kHallRight;
		// Once the view has reached the hall's end, the whole of it is in view.
		const bool viewAtEnd =
		    leftEnd ? view.UpperLeftCorner.X < kHallLeft : view.LowerRightCorner.X > kHallRight;
		seen.outOfView += viewAtEnd && (drawn.UpperLeftCorner.X < view.UpperLeftCorner.X - 1.f ||
		                                drawn.LowerRightCorner.X > view.LowerRightCorner.X + 1.f);
		seen.anims.insert(chicken->m_nAnim);
		if (phase == Stand)
		{
			seen.reachedWall = true;
			seen.overHim += chicken->IsCollisionWithHero(hero);
		}
		if (phase == Away && hero->GetHP() > 0)
			seen.gotPast =
			    seen.gotPast || (leftEnd ? x > body.LowerRightCorner.X : x < body.UpperLeftCorner.X);
	}
	EXPECT_TRUE(why.empty()) << why;
	return seen;
}
} // namespace chicken_fight

// At either end of the hall the chicken flying at a hero who backs up
// against the wall stops where its drawing meets the wall, in view, whether
// it flies, turns or is hit; its head comes within a peck of him there (a
// wall is no shelter), and he still jumps away over it.
TEST(LevelPlayThrough, Lab03ChickenStaysInTheHallAndLeavesAWayOutAtTheWall)
{
	for (const chicken_fight::HallEnd& end : {
	         chicken_fight::HallEnd{"right", "Right", "Left", chicken_fight::kHallRight - CWorm::kBodyRadius},
	         chicken_fight::HallEnd{"left", "Left", "Right", chicken_fight::kHallLeft + CWorm::kBodyRadius},
	     })
	{
		SCOPED_TRACE(end.name);
		const chicken_fight::AtTheWall seen = chicken_fight::BackUpAgainst(end);
		ASSERT_TRUE(seen.reachedWall);
		EXPECT_EQ(seen.intoWall, 0) << "its drawing went into the wall";
		EXPECT_EQ(seen.outOfView, 0) << "its drawing left the view";
		for (const int anim :
		     {Lv05CockAnim::chicken_fly, Lv05CockAnim::chicken_turn, Lv05CockAnim::chicken_hurt})
			EXPECT_TRUE(seen.anims.count(anim)) << "not seen at the wall: animation " << anim;
		EXPECT_GT(seen.overHim, 0) << "it never reached him at the wall";
		EXPECT_TRUE(seen.gotPast) << "he could not get away over it";
	}
}

namespace chicken_fight
{
// The longest stretch (frames) a hero who wakes the chicken and then holds
// `end`'s way stood against its wall, the fight on, without losing hit
// points, and whether he got there.
int LongestUnhurtAtTheWall(const HallEnd& end, bool& reached)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	bool awake = false;
	int stretch = 0, longest = 0, lastHp = 0;
	reached = false;
	const route::BotScript::Bot hold = [&](GSLevel&, const CWorm&, int)
	{ return route::Hold(awake ? end.toWall : "Right"); };
	for (int frame = 0; frame < 4000 && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, hold, frame);
		GSLevel* level = game.Level();
		const CWorm* hero = game.Hero();
		if (!level || !hero || !level->IsLoadingEnded())
			continue;
		// A death puts the fight back to sleep: he walks in to wake it again.
		const CFlyChicken* chicken = route::ChickenFighter::Chicken(*level);
		awake = chicken && chicken->IsActive() && chicken->GetHP() > 0;
		const bool atWall = awake && std::fabs(hero->GetX() - end.wallX) < 8.f && hero->GetHP() > 0;
		reached = reached || atWall;
		stretch = atWall && hero->GetHP() >= lastHp ? stretch + 1 : 0;
		longest = std::max(longest, stretch);
		lastHp = hero->GetHP();
	}
	EXPECT_TRUE(why.empty()) << why;
	return longest;
}
} // namespace chicken_fight

// A hero who wakes the chicken and then holds against either end wall is
// pecked there within 20 s: it follows him and comes head first within a
// peck of him, the wall never a corner where the fight stalls.
TEST(LevelPlayThrough, Lab03AHeroHoldingAgainstAnEndWallIsPeckedThere)
{
	constexpr int kTwentySeconds = 1250;
	for (const chicken_fight::HallEnd& end : {
	         chicken_fight::HallEnd{"right", "Right", "Left", chicken_fight::kHallRight - CWorm::kBodyRadius},
	         chicken_fight::HallEnd{"left", "Left", "Right", chicken_fight::kHallLeft + CWorm::kBodyRadius},
	     })
	{
		SCOPED_TRACE(end.name);
		bool reached = false;
		const int longest = chicken_fight::LongestUnhurtAtTheWall(end, reached);
		std::printf("lab_03 held against the %s wall: longest unhurt there %d frames\n", end.name, longest);
		EXPECT_TRUE(reached);
		EXPECT_LT(longest, kTwentySeconds);
	}
}

// A careless player holds Right and jumps on a beat: he runs into the
// chicken, is pecked and ends at the hall's right wall. The hall holds him:
// he never sinks through its floor, and every life he loses is a death he
// was seen to die (his hit points gone first), never a slide out of the map.
TEST(LevelPlayThrough, Lab03PinnedAtTheWallHeStaysOnTheFloor)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	int lives = -1, lastHp = 0, deaths = 0, pinnedFrames = 0;
	float lowest = 0.f;
	const route::BotScript::Bot careless = [](GSLevel&, const CWorm&, int frame)
	{
		std::set<SDL_Keycode> keys = route::Hold("Right");
		if (frame % 30 < 8)
			keys.insert(route::GameKey("Jump"));
		return keys;
	};
	for (int frame = 0; frame < 3600 && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, careless, frame);
		const CWorm* hero = game.Hero();
		if (!game.Level() || !hero || !game.Level()->IsLoadingEnded())
			continue;
		if (lives >= 0 && hero->GetLives() < lives)
		{
			EXPECT_LE(lastHp, 0) << "a life lost at frame " << frame << " with no death";
			++deaths;
		}
		lives = hero->GetLives();
		lastHp = hero->GetHP();
		if (hero->GetHP() > 0)
			lowest = std::max(lowest, hero->GetY());
		if (hero->GetX() > chicken_fight::kHallRight - 60.f)
			++pinnedFrames;
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_GT(pinnedFrames, 60) << "he reached the right wall";
	// The chicken may press him a little way into the floor for a frame;
	// never under it.
	EXPECT_LE(lowest, chicken_fight::kFloorY + 64.f) << "he sank under the floor";
	std::printf("lab_03 careless: %d deaths, lowest %.0f\n", deaths, lowest);
}

// Idle input never beats the chicken: the hero walks into the hall and
// stands still; it pecks and bombs him (or he dies), the level is not won.
// Chasing him on the floor, it never dips its feet into the floor.
TEST(LevelPlayThrough, Lab03IsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "lab_03");
	std::string why;
	bool touching = false;
	bool chickenAwake = false;
	chicken_fight::DrawingWatch drawingWatch;
	for (int i = 0; i < 4000 && game.Running(why) && game.Level(); ++i)
	{
		GSLevel* level = game.Level();
		const float x = game.Hero() ? game.Hero()->GetX() : 0.f;
		const bool help = level->IsTutorialPictureShown() || level->IsHintDialogOpen();
		touching = help && !touching;
		if (!help && level->IsLoadingEnded() && x < 1700.f)
			game.Frame({route::GameKey("Right")});
		else
			game.Frame({}, touching);
		if (CFlyChicken* chicken = route::ChickenFighter::Chicken(*game.Level()))
		{
			chickenAwake = chickenAwake || chicken->IsActive();
			drawingWatch.Observe(chicken, i);
		}
		ASSERT_FALSE(game.Level()->IsEnded() && game.Level()->IsWon()) << "won at frame " << i;
	}
	EXPECT_TRUE(chickenAwake);
	ASSERT_NE(route::ChickenFighter::Chicken(*game.Level()), nullptr);
	EXPECT_GT(route::ChickenFighter::Chicken(*game.Level())->GetHP(), 0) << "standing still never kills it";
	drawingWatch.Expect();
}

// The fighting bot, playing as it sees, beats the chicken on easy and on
// hard too, on hard with a good share of his health left however quickly
// he answers a bomb; on neither does the chicken's drawing sink into the
// floor.
TEST(LevelPlayThrough, Lab03FightingBotWinsOnEasyAndHard)
{
	struct Case
	{
		int difficulty, reactionFrames;
	};
	// Of the hero's 1000 hit points, what a careful fight on hard keeps.
	constexpr int kHardHpLeft = 150;
	constexpr int kNormalReaction = route::ChickenFighter::kReactionFrames;
	for (const Case& run : {Case{0, kNormalReaction}, Case{2, kNormalReaction}, Case{2, kNormalReaction - 3},
	                        Case{2, kNormalReaction + 3}})
	{
		const int difficulty = run.difficulty;
		SCOPED_TRACE(std::string(difficulty == 0 ? "easy" : "hard") + ", reacting after " +
		             std::to_string(run.reactionFrames) + " frames");
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "lab_03", difficulty);
		route::ChickenFighter bot(run.reactionFrames);
		const route::BotScript::Bot keys = [&](GSLevel& level, const CWorm& hero, int frame)
		{ return bot.Keys(level, hero, frame); };
		std::string why;
		bool won = false;
		int frames = 0, hp = 0, lives = -1, livesLost = 0;
		bool missileOutWhenBeaten = false;
		chicken_fight::DrawingWatch drawingWatch;
		for (int frame = 0; frame < chicken_fight::kMaxFrames && game.Running(why); ++frame)
		{
			route::BotScript::Frame(game, keys, frame);
			// Beaten, it takes its missiles with it: none hurts him while it lies there.
			if (CFlyChicken* chicken = game.Level() ? route::ChickenFighter::Chicken(*game.Level()) : nullptr)
			{
				missileOutWhenBeaten =
				    missileOutWhenBeaten || (chicken->GetHP() <= 0 && !chicken->Missiles().empty());
				drawingWatch.Observe(chicken, frame);
			}
			if (GSLevel* level = game.Level(); level && level->IsEnded())
			{
				won = level->IsWon();
				frames = frame + 1;
				break;
			}
			if (const CWorm* hero = game.Hero())
			{
				hp = hero->GetHP();
				livesLost += lives >= 0 && hero->GetLives() < lives;
				lives = hero->GetLives();
			}
		}
		std::printf("lab_03 on difficulty %d, reacting after %d frames: won %d after %d frames, HP %d, lives "
		            "lost %d\n",
		            difficulty, run.reactionFrames, won, frames, hp, livesLost);
		EXPECT_TRUE(won);
		if (difficulty == 2)
		{
			EXPECT_EQ(livesLost, 0);
			EXPECT_GE(hp, kHardHpLeft) << "a careful fight on hard keeps more of his health";
		}
		EXPECT_FALSE(missileOutWhenBeaten) << "a missile flew on after the chicken was beaten";
		drawingWatch.Expect();
	}
}
