#pragma once
// The hero on a test-built level, steered through the shared keyboard as a
// player does, on the 16 ms clock, with a small hero bank of its own: every
// animation shows the body (rect 0) for two ticks; the whip's strikes show a
// lash-out frame whose reach (rect 1) ends 190 px ahead; the guns' frames carry the
// muzzle as piece 0; the swing's frames hold the whip's end on an arc.
#include "ActorWorldFixture.h"

#include "AI/Framework/ActorClasses.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "CPlaceholderActor.h"
#include "Common/ConfigValue.h"
#include "Common/GameKeys.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/Save/CSaveState.h"
#include "generated/BaxAllAnim.h"

#include <lua.hpp>

#include <string>
#include <vector>

namespace herotest
{
// The hero's keys beyond the small tuning's, and the damage table.
inline const char* kHeroKeys =
    "WORM_SWING_LEAVING_SPEED_X = 500, WORM_SWING_LEAVING_SPEED_OFFSET_LIMIT = 500, "
    "WORM_SWING_LEAVING_SPEED_Y_NORMAL = -900, WORM_SWING_LEAVING_SPEED_Y_FAST = -1200, "
    "WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_DEFAULT = 450, WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_A = 400, "
    "WORM_JUMP_LINEAR_ADJUST_AX_SLOW = 1200, WORM_JUMP_LINEAR_ADJUST_AX_NORMAL = 2400, "
    "WORM_JUMP_LINEAR_ADJUST_AX_FAST = 3600, "
    "WORM_SLIDE_UP_MAX_SPEED = -300, WORM_SLIDE_UP_A = -1500, WORM_SLIDE_X_SPEED = 300, "
    "WORM_SLIDE_HIT_DOWN_SPEED = 600, WORM_SLIDE_HIT_DOWN_TIME = 300";
inline const char* kWeaponTable = R"(
function weapon_damage_table()
	return { general = { shoot_h = 4, shoot_w = 1 },
	         damageparam = { easy = 1, normal = 1, hard = 1, original = 1, hero_multiple = 10, enemy_multiple = 1 },
	         whip = { general = 10 }, shoot = { general = 3 }, plasma = { general = 5 } }
end
)";

constexpr float kFloorY = 500.f;
// The plain target the tests strike: a class id no world uses, given a
// placeholder row of the tests' own, so it stands still and keeps what hits
// it for the test to read. Its box reaches 32 px to either side of its feet.
constexpr int kTarget = 133;
// Its row draws from a bank the fixture writes.
inline const ActorClassEntry kTargetEntry[] = {
    {kTarget, "CTestTarget", nullptr, "data/2d/level_end/rock.celpack"}};
inline const ActorClassRow kTargetRow[] = {{kTarget, CreateActor<CPlaceholderActor>}};
constexpr float kTargetHalf = 32.f;
constexpr int kReach = 190;
// The muzzle, from the feet, facing right.
constexpr int kGunX = 30, kGunY = -30;

// Where the swing's frames hold the whip's end, from the feet, facing right:
// the hero swings under the point from behind it to ahead of it.
inline const std::vector<std::pair<int, int>> kSwingHand = {{100, -60}, {0, -75}, {-100, -60}};

constexpr std::size_t kLashOutFrame = 107;

// The hero bank: frame 0 the body, 1 a strike, 2 the gun, 3.. the swing,
// 107 the strike with the lash fully out.
inline std::string HeroManifest()
{
	const std::string body = "  piece m -24 -96\n  rect -24 -96 24 0\n";
	std::string m = "image p_hero.png\nmodule m 0 0 0 48 96\nmodule g 0 0 0 2 2\n";
	m += "frame -\n" + body;
	m += "frame -\n" + body + "  rect 0 -80 " + std::to_string(kReach) + " -40\n";
	m += "frame -\n  piece g " + std::to_string(kGunX) + " " + std::to_string(kGunY) + "\n" + body;
	std::string swing;
	for (std::size_t i = 0; i < kSwingHand.size(); ++i)
	{
		const auto [x, y] = kSwingHand[i];
		m += "frame -\n" + body + "  rect " + std::to_string(x - 10) + " " + std::to_string(y - 10) + " " +
		     std::to_string(x + 10) + " " + std::to_string(y + 10) + "\n";
		swing += "  show " + std::to_string(3 + i) + " 2\n";
	}
	// Blank slots up to the lash-out frame 107, where the whip's spark plays.
	for (std::size_t i = 3 + kSwingHand.size(); i < kLashOutFrame; ++i)
		m += "frame -\n";
	m += "frame -\n" + body + "  rect 0 -80 " + std::to_string(kReach) + " -40\n";
	auto strike = [](int a)
	{
		return a == BaxAllAnim::whip_forward || a == BaxAllAnim::whip_up || a == BaxAllAnim::whip_down ||
		       a == BaxAllAnim::whip_up_forward || a == BaxAllAnim::air_whip;
	};
	for (int a = 0; a < 110; ++a)
	{
		m += "anim -\n";
		if (strike(a))
			m += "  show 0 1\n  show " + std::to_string(kLashOutFrame) + " 4\n";
		else if (a >= BaxAllAnim::shoot_up && a <= BaxAllAnim::big_shot_forward)
			m += "  show 2 2\n";
		else if (a == BaxAllAnim::hurt)
			m += "  show 0 8\n";
		else if (a == BaxAllAnim::swing)
			m += swing;
		else if (a == BaxAllAnim::swing_release)
			m += "  show 0 6\n";
		else
			m += "  show 0 2\n";
	}
	return m;
}

// On the test world, or on the running level state for a test about the
// level's reset, its end or its drawing.
template <class LevelTest>
class HeroLevelTestOn : public LevelTest
{
protected:
	// The test level with extra actors (class, x) on the floor, triggers and
	// actors of whole records; the hero stands on the floor.
	void StartLevel(const std::vector<std::pair<int, int>>& extra = {},
	                std::vector<TriggerRecord> triggers = {}, const std::vector<ActorRecord>& records = {})
	{
		qm_test::ActorLevelPlan& plan = this->plan;
		plan.files = qm_test::DefaultTestLevel();
		zov::test::TestLevel& tl = plan.files;
		tl.triggers = std::move(triggers);
		tl.actors.insert(tl.actors.end(), records.begin(), records.end());
		// The target stands where the default level's dog would.
		for (ActorRecord& r : tl.actors)
			if (r.words[ActorRecord::CLASS_ID] == 13)
				r.words[ActorRecord::CLASS_ID] = kTarget;
		int id = 10;
		for (auto [cls, x] : extra)
			tl.actors.push_back(qm_test::TestActor(cls, id++, x, static_cast<int>(kFloorY)));
		plan.entries = {qm_test::TestLevelEntry{}, qm_test::LevelEntry("next")};
		plan.entries[0].baxTextures = baxTextures;
		plan.heroKeys = kHeroKeys;
		plan.lua = {kWeaponTable};
		if (followingCamera)
			plan.lua.push_back(qm_test::kCameraTuning);
		this->LoadStanding();
		if (this->HasFatalFailure())
			return;
		ASSERT_FLOAT_EQ(this->hero->GetY(), kFloorY);
	}
	// The test level, then the tuning's changes laid over the test tuning.
	void StartLevelTuned(const char* tuning)
	{
		StartLevel();
		if (this->HasFatalFailure())
			return;
		ASSERT_EQ(luaL_dostring(L, tuning), 0);
		for (int i = 0; i < this->level->GetMainPlayerCount(); ++i)
			this->level->GetMainWorm(i)->RefreshLua();
	}
	~HeroLevelTestOn() override
	{
		ActorClasses::SetTestRows({});
		ActorClassTable::SetTestRows({});
	}

	void BeforeLoading() override
	{
		ActorClassTable::SetTestRows(kTargetEntry);
		ActorClasses::SetTestRows(kTargetRow);
		qm_test::WriteColourBank("level_end/rock", 64, 48, 0xC04020, 1, 1, 2, 32, 48);
		bankfixture::WriteBank("data/2d/bax_all.celpack", HeroManifest(), 48, 96);
		bankfixture::WritePng("data/2d/p_hero.png", 48, 96, 0x30D040);
		CSaveState::SaveGameDifficulty(1);
	}
	// Every placeholder of the class, in level order.
	std::vector<CPlaceholderActor*> Actors(int classId) const
	{
		std::vector<CPlaceholderActor*> found;
		for (CPlaceholderActor* p : this->template FindAll<CPlaceholderActor>())
			if (p->GetClassId() == classId)
				found.push_back(p);
		return found;
	}
	// The damage the target was dealt this frame (0 none); its record is
	// cleared for the next frame.
	static int TakeHit(CActor* target)
	{
		const int damage = target->m_AttackerInfo.pAttacker ? target->m_AttackerInfo.nDamage : 0;
		target->CleanAttackerInfo();
		return damage;
	}

	// The camera follows the hero (the game's tuning); otherwise it stands
	// still and the hero stays inside its first view.
	bool followingCamera = false;
	// The level's list of the hero's images.
	std::string baxTextures = "*";
};

using HeroLevelTest = HeroLevelTestOn<qm_test::ActorWorldTest>;
} // namespace herotest
