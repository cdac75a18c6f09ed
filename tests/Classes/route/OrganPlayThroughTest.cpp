// The gut played as CI plays it: headless on the fixed step, by its committed
// input script (organ/organ.won.input beside its map), from the descent past
// the wheels, the fish and the gold balls to the boss's death in its arena.
// The route driver cannot play the fight: the boss leaps at the hero, and is
// whipped only as it lands.
//
// The script is what a fighting bot pressed (GutFighter below: it sees the
// boss as a player does and answers a player's reaction time later). After a
// change to the map or to the boss's or the hero's tuning, record it again
// by running the test with QM_RECORD_ORGAN_SCRIPT set to a folder.
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CIronFish.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lab/COrganBossStates.h"
#include "AI/Lab/CShitBall2.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "FightEnd.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

// Named apart: the route tests build as one unit.
namespace organ_play
{
constexpr int kMaxFrames = 9000;
// The boss bursts and the heroes fly off before the level ends.
constexpr int kAfterScript = 600;

std::filesystem::path ScriptPath()
{
	return std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "organ" / "organ.won.input";
}

template <typename T>
T* First(GSLevel& level, bool activeOnly)
{
	for (CActor* a : level.GetAllActors())
		if (auto* t = dynamic_cast<T*>(a); t && (!activeOnly || t->IsActive()))
			return t;
	return nullptr;
}

std::set<SDL_Keycode> Hold(const char* key)
{
	return {route::GameKey(key)};
}

// Plays as a player who watches the screen: runs down to the left, whips
// the fish in his way, jumps the wheels rolling down behind him and the
// shaft before the arena; there, a moment after the boss leaps, he runs out
// from under it, and whips it as it lands, then backs off from its acid.
class GutFighter
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame)
	{
		COrganBoss* boss = First<COrganBoss>(level, true);
		if (!boss)
			return Approach(level, hero, frame);
		return Fight(hero, *boss, frame);
	}

private:
	static constexpr float kShaftFrom = 1240.f, kShaftTo = 1030.f;
	static constexpr float kArenaWait = 760.f;
	static constexpr float kArenaLeft = 60.f, kArenaRight = 980.f;
	static constexpr int kReactionFrames = 8;
	static constexpr float kWhipFrom = 280.f;
	static constexpr float kRoom = 300.f;

	std::set<SDL_Keycode> Approach(GSLevel& level, const CWorm& hero, int frame)
	{
		const float x = hero.GetX();
		// In the arena he waits for the boss to drop.
		if (x < kArenaWait)
			return {};
		if (x < kShaftFrom && x > kShaftTo)
			return {route::GameKey("Left"), route::GameKey("Jump")};
		for (CActor* a : level.GetAllActors())
			if (auto* fish = dynamic_cast<CIronFish*>(a); fish && fish->IsActive() && fish->GetHP() > 0 &&
			                                              x - fish->GetX() > 0.f && x - fish->GetX() < 140.f)
				return frame % 16 < 8 ? Hold("Whip") : Hold("Left");
		if (const CShitBall2* wheels = First<CShitBall2>(level, true); wheels && hero.IsOnGround())
			for (const CAttachActor* w : wheels->Pieces())
				if (w && w->m_bVisible && w->GetX() > x && w->GetX() - x < 160.f && w->m_V.X < -50.f)
					return {route::GameKey("Left"), route::GameKey("Jump")};
		return Hold("Left");
	}

	std::set<SDL_Keycode> Fight(const CWorm& hero, const COrganBoss& boss, int frame)
	{
		const CState* state = boss.m_pCurrentState;
		const float x = hero.GetX(), dx = boss.GetX() - x;
		const bool airborne = boss.m_nAnim == 2 || boss.m_nAnim == 3;
		if ((state == COrganBossJump::GetSingletonPtr() || state == COrganBossShow::GetSingletonPtr()) &&
		    airborne)
		{
			if (++m_seen <= kReactionFrames)
				return {};
			// Where it comes down, and a spot in whip reach beside it, on his
			// own side unless a wall is there.
			const float g = boss.m_A.Y > 0.f ? boss.m_A.Y : 5000.f;
			const float vy = boss.m_V.Y;
			const float drop = std::max(0.f, kFloorY - boss.GetY());
			const float t = (vy + std::sqrt(vy * vy + 2.f * g * drop)) / g;
			const float land =
			    std::clamp(boss.GetX() + boss.m_V.X * t, COrganBoss::ARENA_LEFT, COrganBoss::ARENA_RIGHT);
			if (m_side == 0)
			{
				m_side = x >= land ? 1 : -1;
				if (land + m_side * kSafe < kArenaLeft || land + m_side * kSafe > kArenaRight)
					m_side = -m_side;
			}
			const float spot = land + m_side * kBeside;
			// At his spot as it comes down: turned to it, the whip under way.
			if (std::fabs(spot - x) < kSlide && t < kWindUp)
				return Strike(hero, land - x, frame);
			return Goto(x, spot);
		}
		m_seen = 0;
		m_side = 0;
		if (state == COrganBossHurt::GetSingletonPtr())
		{
			// Out of its squeeze's reach; through it (it cannot hurt now) when
			// a wall is behind him.
			int away = dx > 0.f ? -1 : 1;
			if (boss.GetX() + away * kSafe < kArenaLeft || boss.GetX() + away * kSafe > kArenaRight)
				away = -away;
			return Goto(x, boss.GetX() + away * kSafe);
		}
		if (state == COrganBossSqueeze::GetSingletonPtr())
		{
			int away = dx > 0.f ? -1 : 1;
			if (std::fabs(dx) < kSafe && (x + away * 60.f < kArenaLeft || x + away * 60.f > kArenaRight))
				return {route::GameKey(away < 0 ? "Right" : "Left"), route::GameKey("Jump")};
			return Goto(x, boss.GetX() + away * kSafe);
		}
		if (boss.Landed() && boss.m_nAnim == 4)
			return Strike(hero, dx, frame);
		return {};
	}

	std::set<SDL_Keycode> Goto(float x, float to)
	{
		// He slides on a little once he lets go.
		if (std::fabs(to - x) < kSlide)
			return {};
		return Hold(to < x ? "Left" : "Right");
	}

	// Into its reach, turned to it, and the whip.
	static std::set<SDL_Keycode> Strike(const CWorm& hero, float dx, int frame)
	{
		const char* toward = dx < 0.f ? "Left" : "Right";
		if (std::fabs(dx) > kWhipFrom || hero.IsFace2Right() != (dx > 0.f))
			return Hold(toward);
		return frame % 2 == 0 ? Hold("Whip") : std::set<SDL_Keycode>{};
	}

	static constexpr float kFloorY = 1188.f;
	static constexpr float kBeside = 262.f;
	static constexpr float kWindUp = 0.3f;
	static constexpr float kSlide = 40.f;
	static constexpr float kSafe = 290.f;
	int m_side = 0;
	int m_seen = 0;
};

route::BotScript FightScript()
{
	return {ScriptPath(),
	        "QM_RECORD_ORGAN_SCRIPT",
	        {"organ won: down the gut past its wheels, fish and gold balls, over the shaft, and the",
	         "boss whipped as it lands until it bursts; played on the fixed 16 ms step from the level's",
	         "start (build/Classes/quillmoth --headless --fixed-step --level organ --input THIS);",
	         "recorded by OrganPlayThroughTest's fighting bot."},
	        kMaxFrames,
	        kAfterScript};
}
} // namespace organ_play

// Down the gut and the boss whipped in its landings: the level is won with
// the hero alive.
TEST(LevelPlayThrough, Organ)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ");
	organ_play::GutFighter bot;
	route::FightEnd end;
	organ_play::FightScript().Run(
	    game, [&](GSLevel& level, const CWorm& hero, int frame) { return bot.Keys(level, hero, frame); },
	    [&](int frame)
	    {
		    end.Observe(game, game.Level() ? organ_play::First<COrganBoss>(*game.Level(), false) : nullptr,
		                frame);
		    return end.ended;
	    },
	    end.failure);
	std::printf("organ: ended %d, won %d after %d frames, hero HP %d, boss HP %d\n", end.ended, end.won,
	            end.frames, end.heroHp, end.foeHp);
	game.WriteEndScreenshot((std::filesystem::current_path() / "organ-script-end.png").string());
	ASSERT_TRUE(end.failure.empty()) << end.failure;
	EXPECT_TRUE(end.ended);
	EXPECT_TRUE(end.won);
	EXPECT_LE(end.foeHp, 0);
	EXPECT_GT(end.heroHp, 0);
}

// Idle input never beats the boss: the hero walks down into the arena past
// its trigger and stands still; the boss fights on (or he dies), the level
// is not won.
TEST(LevelPlayThrough, OrganIsNotWonByStandingStill)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "organ");
	organ_play::GutFighter walker;
	std::string why;
	bool awake = false;
	const route::BotScript::Bot walk = [&](GSLevel& level, const CWorm& hero, int frame)
	{ return awake ? std::set<SDL_Keycode>{} : walker.Keys(level, hero, frame); };
	for (int i = 0; i < 6000 && game.Running(why) && game.Level() && !game.Level()->IsEnded(); ++i)
	{
		awake = awake || organ_play::First<COrganBoss>(*game.Level(), true) != nullptr;
		route::BotScript::Frame(game, walk, i);
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_TRUE(awake) << "he walked past the boss trigger";
	EXPECT_FALSE(game.Level() && game.Level()->IsWon());
}
