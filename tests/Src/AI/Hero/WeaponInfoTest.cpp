/*
 * Checks how a hit's damage is worked out from the Lua damage table, and how the gun's ammunition
 * runs down and refills. The damage tests load a small table into a test environment and ask for
 * an attack number against a target, whose message tag decides both the set of attacks and the
 * column read. Difficulty comes from the static save slot 0, which the first test changes for each
 * case. The ammunition and hit-list tests need no level: they drive a bare CWeaponInfo and read
 * its fields.
 */
#include "AI/Hero/WeaponInfo.h"
#include "../Framework/ActorTestEnv.h"
#include "AI/Hero/WormBase.h"
#include "Common/ConfigValue.h"
#include "Game/Save/CSaveState.h"

using qm_test::ActorTestEnv;

namespace
{
// The game's shape of "weapon_damage_table", small values.
const char* kDamageScript = R"(
	function weapon_damage_table()
		return {
			general = { shoot_h = 6, shoot_w = 0.5 },
			damageparam = { easy = 0.5, normal = 1.0, hard = 1.5, original = 2.0,
			                hero_multiple = 10, enemy_multiple = 1 },
			whip = { general = 10, dog = 12 },
			shoot = { general = 2, officework = 9 },
			plasma = { general = 30, officework = 35 },
			attackhero = { general = 50, dogbite = 80, ground_hurtbox = 100, officework = 60,
			               space_rock = 70000 },
		}
	end
)";

// Carries nothing but a message tag, which is enough to choose the damage.
class Target : public CActor
{
public:
	explicit Target(RQ_MESSAGE_TAG tag) { m_Type = tag; }
};
} // namespace

TEST(WeaponInfoTest, DamageComesFromTheTablesByTargetTag)
{
	ActorTestEnv t(kDamageScript);
	EXPECT_EQ(CWeaponInfo::ShootWidth(&t.level), 640);
	Target dog(RQ_MESSAGE_TAG_DOG), office(RQ_MESSAGE_TAG_OFFICEWORK), balloon(RQ_MESSAGE_TAG_BALLOON);
	Target hero(RQ_MESSAGE_TAG_WORM), flyHero(RQ_MESSAGE_TAG_FLY_WORM);
	struct Case
	{
		int kind;
		CAttackable* target;
		int difficulty;
		int damage;
	};
	// Hits on others use the hero's multiple of 10: the dog takes 12 * 10 = 120 from the whip.
	// Hits on the hero scale with difficulty: 80 gives 40 at 0 (easy, 0.5) and 160 at 3 (original,
	// 2.0), and 60 at 2 (hard, 1.5) gives 90.
	const Case cases[] = {
	    {0, &dog, 1, 120},     {0, &balloon, 1, 100}, // whip: dog column, else general
	    {1, &office, 1, 20},   {2, &office, 1, 350},  // "shoot" lacks officework; "plasma" has it
	    {3, &dog, 1, 0},       {3, &office, 1, 0},    // the dash row stays empty
	    {4, &hero, 1, 80},     {4, &hero, 0, 40},     {4, &flyHero, 3, 160},
	    {11, &hero, 2, 90},    {20, &hero, 1, 0}, // a row without key
	    {50, &hero, 1, 65535},                    // 70000: saturated
	};
	for (const Case& c : cases)
	{
		CSaveState::m_saveData[0].difficulty = c.difficulty;
		EXPECT_EQ(CWeaponInfo::GetDamage(&t.level, c.kind, c.target), c.damage) << c.kind;
	}
	CSaveState::m_saveData[0].difficulty = 0;
	// The upper bound depends on who is hit: 4 is valid against the hero above but out of range
	// against a dog.
	EXPECT_DEATH(CWeaponInfo::GetDamage(&t.level, 51, &hero), "attackType < ACTOR_ATTACK_NUM");
	EXPECT_DEATH(CWeaponInfo::GetDamage(&t.level, -1, &hero), "0 <= attackType");
	EXPECT_DEATH(CWeaponInfo::GetDamage(&t.level, 4, &dog), "attackType < WORM_ATTACK_NUM");
	EXPECT_DEATH(CWeaponInfo::GetDamage(&t.level, -1, &dog), "0 <= attackType");
}

TEST(WeaponInfoTest, HugeTableValuesSaturate)
{
	ActorTestEnv t("function weapon_damage_table() return { damageparam = { hero_multiple = 1000 }, "
	               "whip = { general = 70, dog = 1e12 }, attackhero = { general = -5 } } end");
	Target dog(RQ_MESSAGE_TAG_DOG), other(RQ_MESSAGE_TAG_BALLOON), hero(RQ_MESSAGE_TAG_WORM);
	EXPECT_EQ(CWeaponInfo::GetDamage(&t.level, 0, &dog), 65535);
	// 70 * 1000 = 70000 is over the 16-bit maximum, so it stops at 65535 instead of wrapping.
	EXPECT_EQ(CWeaponInfo::GetDamage(&t.level, 0, &other), 65535);
	EXPECT_EQ(CWeaponInfo::GetDamage(&t.level, 2, &hero), 0);
}

TEST(WeaponInfoTest, TheGunRefillsSlowlyOrFromAPickup)
{
	CWeaponInfo w;
	w.UpdateShootCount(900);
	EXPECT_FALSE(w.m_bRefilling); // 100 left: no refill
	w.UpdateShootCount(1);
	// 99 shots are left, so one unit is pending to bring the gun back to 100; GetActualRemaing
	// counts it already.
	EXPECT_TRUE(w.m_bRefilling);
	EXPECT_EQ(w.m_nRefillLeft, 1);
	EXPECT_EQ(w.GetActualRemaing(WP_SHOOT), 100);

	// A pickup during the slow refill replaces its units by 250 at 20 ms each.
	w.SetRefilling(true, true);
	EXPECT_EQ(w.m_nRefillLeft, 250);
	EXPECT_EQ(w.m_nRefillStep, 20);
	// 45 ms pays for two units of 20 ms and keeps 5 ms for the next call: 99 + 2 = 101.
	w.Refill(45);
	EXPECT_EQ(w.m_nAmmo[WP_SHOOT], 101);
	EXPECT_EQ(w.m_nRefillElapsed, 5);
	// 6400 ms is more than the other 248 units need (4960 ms), so the refill ends at 99 + 250 =
	// 349.
	for (int i = 0; i < 400; ++i)
		w.Refill(16);
	EXPECT_EQ(w.m_nAmmo[WP_SHOOT], 349);
	EXPECT_FALSE(w.m_bRefilling);
	EXPECT_FALSE(w.m_bBonusRefill);

	// Out of shots: a refill of 100 at one a 333 ms.
	CWeaponInfo empty;
	empty.m_nAmmo[WP_SHOOT] = 3;
	empty.UpdateShootCount(5);
	EXPECT_EQ(empty.m_nAmmo[WP_SHOOT], 0);
	EXPECT_EQ(empty.m_nRefillLeft, 100);
	empty.Refill(333);
	EXPECT_EQ(empty.m_nAmmo[WP_SHOOT], 0); // not past the step yet
	// A unit comes only once the elapsed time exceeds the step. 333 + 334 = 667 is just over two
	// steps of 333, so two units arrive together.
	empty.Refill(334);
	EXPECT_EQ(empty.m_nAmmo[WP_SHOOT], 2);
	empty.Reset();
	EXPECT_EQ(empty.GetActualRemaing(WP_SHOOT), 1000);
	EXPECT_EQ(empty.m_nAmmo[WP_WHIP], -1);
}

TEST(WeaponInfoTest, TheHitListKeepsEachTargetOnce)
{
	CWeaponInfo w;
	Target a(RQ_MESSAGE_TAG_DOG), b(RQ_MESSAGE_TAG_DOG);
	EXPECT_TRUE(w.AddToHitList(&a, {1.f, 2.f}));
	EXPECT_TRUE(w.AddToHitList(&b, {3.f, 4.f}));
	// A repeated target adds no entry and returns false, but its stored point moves to the latest
	// hit.
	EXPECT_FALSE(w.AddToHitList(&a, {5.f, 6.f}));
	ASSERT_EQ(w.m_HitList.size(), 2u);
	EXPECT_EQ(w.m_HitList[0].point, zov::core::vector2df(5.f, 6.f));
	w.ClearHitList();
	EXPECT_TRUE(w.m_HitList.empty());
}
