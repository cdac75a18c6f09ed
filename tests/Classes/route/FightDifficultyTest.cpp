// Each boss fight on easy, normal and hard as the game loads it: the foe's
// hit points (how many of the hero's hits it takes) and what one of its
// blows takes off the hero (how many of them he lives through). Easy is
// clearly kinder than normal and hard clearly harsher: each blow takes at
// least half again as much from easy to normal and from normal to hard, and
// no foe has more hit points on an easier difficulty.
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Lab/CFlyChicken.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Space/CGorvane.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CSwarm.h"
#include "Common/Math.h"
#include "FirstActor.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace
{
struct FightCase
{
	const char* level;
	// The foe whose hit points end the fight, in the loaded level.
	CActor* (*foe)(GSLevel& level);
	// The attack kind of one of its blows (the queen's: her swarms' sting).
	int blow;
};

template <typename T>
CActor* Foe(GSLevel& level)
{
	return route::FirstActor<T>(level, false);
}

const FightCase kFights[] = {
    {"scrapton_heap", &Foe<CChunkManager>, CChunkManager::ATTACK_CHUNK},
    {"scrapton_truck", &Foe<CGarbageTruckBoss>, CGarbageTruckBoss::ATTACK_SHAKE},
    {"gorvane", &Foe<CGorvane>, CGorvane::kAttackBody},
    {"grimtabBoss", &Foe<CGrimtab>, CGrimtab::ATTACK_KIND},
    {"lab_03", &Foe<CFlyChicken>, CFlyChicken::PECK_KIND},
    {"organ", &Foe<COrganBoss>, COrganBoss::BODY_ATTACK_KIND},
    {"thorn_02", &Foe<CQueen>, CSwarm::ATTACK_STING},
};

const char* const kDifficultyNames[] = {"easy", "normal", "hard"};

struct Measure
{
	int foeHp = -1;
	int blow = -1;
};

// The level started on the difficulty, up to its first frame of play.
Measure Load(const FightCase& c, int difficulty, std::string& why)
{
	Math::SetSeed(0);
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level, difficulty);
	Measure m;
	for (int frame = 0; frame < 600 && game.Running(why); ++frame)
	{
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		if (level && hero && level->IsLoadingEnded())
		{
			if (CActor* foe = c.foe(*level))
			{
				m.foeHp = foe->GetMaxHP();
				m.blow = CWeaponInfo::GetDamage(level, c.blow, hero);
			}
			return m;
		}
		game.Frame({}, level && level->IsTutorialPictureShown() && frame % 2 == 0);
	}
	return m;
}

class FightDifficulty : public testing::TestWithParam<FightCase>
{
};
} // namespace

TEST_P(FightDifficulty, EasyIsKinderAndHardHarsherInHitPointsAndBlows)
{
	const FightCase& c = GetParam();
	std::array<Measure, 3> m;
	for (int d = 0; d < 3; ++d)
	{
		SCOPED_TRACE(kDifficultyNames[d]);
		std::string why;
		m[static_cast<std::size_t>(d)] = Load(c, d, why);
		ASSERT_TRUE(why.empty()) << why;
		ASSERT_GT(m[static_cast<std::size_t>(d)].foeHp, 0) << "no foe in " << c.level;
		ASSERT_GT(m[static_cast<std::size_t>(d)].blow, 0);
		std::printf("%s on %s: the foe has %d hit points, a blow takes %d of the hero's 1000\n", c.level,
		            kDifficultyNames[d], m[static_cast<std::size_t>(d)].foeHp,
		            m[static_cast<std::size_t>(d)].blow);
	}
	EXPECT_LE(m[0].foeHp, m[1].foeHp);
	EXPECT_LE(m[1].foeHp, m[2].foeHp);
	EXPECT_GE(m[1].blow * 2, m[0].blow * 3) << "easy's blow is not clearly lighter";
	EXPECT_GE(m[2].blow * 2, m[1].blow * 3) << "hard's blow is not clearly heavier";
}

INSTANTIATE_TEST_SUITE_P(Fights, FightDifficulty, testing::ValuesIn(kFights),
                         [](const testing::TestParamInfo<FightCase>& info)
                         { return std::string(info.param.level); });
