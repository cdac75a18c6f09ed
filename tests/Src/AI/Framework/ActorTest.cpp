/*
 * Exercises the base actor in a small test level: movement, waking and sleeping with the camera,
 * level records, hit points and scores, the physics body, and the boxes of a bank. An actor under
 * test is first put into the level with Place; a record or directly set fields then give it its
 * state. Scores and loaded banks are kept outside the actor, so they carry over between the actors
 * of a test.
 */
#include "AI/Hero/WormBase.h"
#include "AI/Trigger/Trigger.h"
#include "ActorTestEnv.h"
#include "BankFixture.h"
#include "Game/Achievements/CAchievements.h"
#include "Utility/CelbankManager.h"

using qm_test::ActorTestEnv;
using qm_test::Record;

namespace
{
// An actor with a fixed 20 x 20 collision box around its position.
class BoxActor : public CActor
{
public:
	BoxActor() { m_colBox = zov::core::rect<int>(-10, -10, 10, 10); }
};

// A hero by its type tag alone, enough to be credited with a kill.
class Hero : public CWormBase
{
public:
	Hero() { m_Type = RQ_MESSAGE_TAG_WORM; }
};

// A trigger with just an id, which is what BandTrigger goes by.
class PlainTrigger : public CTrigger
{
public:
	explicit PlainTrigger(int id) : CTrigger({}) { m_nTriggerID = id; }
	void Update() override {}
};
} // namespace

TEST(ActorTest, UpdatePositionIntegratesWithinTheVelocityLimits)
{
	struct Case
	{
		float v, a, max, ms;
		float newV, dx;
	};
	// Row one: the speed is 1000 * 0.016 = 16 and the distance 0.5 * 1000 * 0.016 * 0.016 = 0.128.
	// Row three: 10 ms at a mean of 45 give 0.45 and 10 ms at 50 give 0.5, together 0.95. Using
	// the end speed for the whole step would give 1.0.
	const Case cases[] = {
	    {0.f, 1000.f, 50000.f, 16.f, 16.f, 0.128f}, // plain acceleration
	    {100.f, 0.f, 50.f, 16.f, 50.f, 0.8f},       // over the limit, no acceleration
	    {40.f, 1000.f, 50.f, 20.f, 50.f, 0.95f},    // reaches the limit after 10 of 20 ms
	};
	ActorTestEnv t;
	for (const Case& c : cases)
	{
		CActor a;
		t.Place(a);
		a.SetPosition(10.f, 20.f, 5.f);
		// The limit is a rectangle over both axes, whose lower right corner holds the largest
		// speeds in x and y.
		a.m_VLimit.LowerRightCorner.set(c.max, c.max);
		a.SetV(c.v, c.v);
		a.SetA(c.a, c.a);
		a.UpdatePosition(c.ms);
		EXPECT_FLOAT_EQ(a.GetV().X, c.newV);
		EXPECT_FLOAT_EQ(a.GetV().Y, c.newV);
		EXPECT_NEAR(a.GetX() - 10.f, c.dx, 1e-4f);
		EXPECT_NEAR(a.GetY() - 20.f, c.dx, 1e-4f);
		EXPECT_EQ(a.m_fPosZ, 0.f);
	}
}

TEST(ActorTest, ActivationNeedsTheStartBoxToLeaveTheGrownAreaOnce)
{
	ActorTestEnv t; // view 1280 x 720: half extents 640 x 360
	BoxActor a;
	t.Place(a);
	// The start box spans 990 to 1010. The waking area is the half view plus 100: with the camera
	// at 251 it ends at 991 and overlaps, at 250 it ends at 990 and merely touches.
	const std::vector<short> r = Record({{ActorRecord::POSX, 1000}, {ActorRecord::POSY, 500}});
	a.ReadParams(r.data());
	// The start box's left edge 990 against the area's right edge cx + 740.
	EXPECT_TRUE(a.CheckActivate(251.f, 500.f));
	EXPECT_FALSE(a.CheckActivate(250.f, 500.f)); // touching edges do not overlap
	a.Activate();
	EXPECT_FALSE(a.CheckActivate(1000.f, 500.f)); // already active

	// After sleeping, a check has to find the start box outside the area before the actor may
	// wake. At 200 the area ends at 940, short of 990: that call answers false but re-arms the
	// actor. CheckActivate thus changes state, and the order of these calls matters.
	a.InActivate();
	EXPECT_FALSE(a.CheckActivate(1000.f, 500.f)); // still near: no return
	EXPECT_FALSE(a.CheckActivate(200.f, 500.f));  // left the area: re-armed
	EXPECT_TRUE(a.CheckActivate(1000.f, 500.f));

	// Deactivation follows the current box, the area grown by 200.
	a.Activate();
	// The current box now begins at 1990. The area's half width is 640 + 200 = 840, so 1151
	// reaches 1991 and still overlaps, while 1150 reaches 1990 and touches.
	a.SetPosition(2000.f, 500.f);
	EXPECT_FALSE(a.CheckInActivate(1151.f, 500.f));
	EXPECT_TRUE(a.CheckInActivate(1150.f, 500.f));
	// A finished actor is put to sleep even in the middle of the area.
	a.m_bFinished = true;
	EXPECT_TRUE(a.CheckInActivate(2000.f, 500.f));
	a.InActivate();
	EXPECT_FALSE(a.CheckActivate(1000.f, 500.f));
}

TEST(ActorTest, ReadParamsTakesTheRecordAsStored)
{
	ActorTestEnv t;
	CActor a;
	t.Place(a);
	// 40000 does not fit a signed 16-bit word and is stored as -25536. Reading it as unsigned
	// brings it back, so x can lie beyond 32767.
	std::vector<short> r = Record({{ActorRecord::CLASS_ID, 13},
	                               {ActorRecord::ID, 7},
	                               {ActorRecord::POSX, 40000},
	                               {ActorRecord::POSY, 300},
	                               {ActorRecord::FRAME_ID, 4},
	                               {ActorRecord::HP_ID, 90},
	                               {ActorRecord::POSZ, -3},
	                               {ActorRecord::KILLSCORE, -3},
	                               {ActorRecord::BandedTriggers, 3},
	                               {ActorRecord::NamedWords, 5},
	                               {ActorRecord::NamedWords + 1, 6},
	                               {ActorRecord::NamedWords + 2, 5}});
	// A maximum of 0 lets the record's hit points in. The second actor's record has none, and its
	// 500 stays.
	a.m_nMaxHP = 0;
	a.ReadParams(r.data());
	EXPECT_EQ(a.m_nClassID, 13);
	EXPECT_EQ(a.m_nID, 7);
	EXPECT_EQ(a.GetX(), 40000.f);
	EXPECT_EQ(a.m_vStartPos.Y, 300.f);
	// A negative kill score becomes 0, whereas the negative depth is kept.
	EXPECT_EQ(a.m_nKillScore, 0);
	EXPECT_EQ(a.m_nStartAnimID, 4);
	EXPECT_EQ(a.m_fDepth, -3.f);
	EXPECT_EQ(a.m_nMaxHP, 90);
	// The repeated 5 is dropped and the order of first appearance stays.
	EXPECT_EQ(a.m_BandTriggerIDs, (std::vector<int>{5, 6}));

	// A count beyond the record reads ids only up to its last word.
	CActor b;
	t.Place(b);
	r = Record({{ActorRecord::BandedTriggers, 32000}});
	for (int w = ActorRecord::NamedWords; w < ActorRecord::WordCount; ++w)
		r[static_cast<std::size_t>(w)] = static_cast<short>(w);
	b.ReadParams(r.data());
	EXPECT_EQ(b.m_BandTriggerIDs.size(), 58u);
	EXPECT_EQ(b.m_BandTriggerIDs.back(), 125);
	EXPECT_EQ(b.m_nMaxHP, 500); // the constructor's value stays

	PlainTrigger t5(5), other5(5), t6(6);
	b.BandTrigger(&t5);
	// A second trigger with id 5 is turned away: bindings are unique by id, not by address.
	b.BandTrigger(&other5);
	b.BandTrigger(&t6);
	EXPECT_EQ(b.m_BandTriggers, (std::vector<CTrigger*>{&t5, &t6}));
}

TEST(ActorTest, HitPointsClampAndAHeroKillScoresOnce)
{
	ActorTestEnv t;
	Hero hero;
	hero.SetPlayerIndex(1);
	CActor enemy;
	t.Place(enemy);
	const std::vector<short> r = Record({{ActorRecord::CLASS_ID, 13}, {ActorRecord::KILLSCORE, 300}});
	enemy.ReadParams(r.data());
	enemy.m_nMaxHP = 50;
	// SetHP keeps the value between 0 and the maximum, so -5 becomes 0 and, below, 60 becomes 50.
	enemy.SetHP(-5);
	EXPECT_EQ(enemy.GetHP(), 0);
	EXPECT_TRUE(enemy.IsDead());
	enemy.SetHP(60);
	EXPECT_EQ(enemy.GetHP(), 50);

	// The attacker has to be noted before the fatal hit, since the score goes by it. The first 30
	// leaves 20 of 50 and pays nothing; the next brings 0 and pays 300.
	enemy.AddAttacker(&hero, 30, 0);
	enemy.DecreaseHP(30);
	EXPECT_EQ(CAchievements::playersAchievement[1].totalScore, 0);
	enemy.DecreaseHP(30);
	enemy.DecreaseHP(30); // dying frames keep setting 0 HP
	enemy.SetHP(0);
	EXPECT_EQ(CAchievements::playersAchievement[1].totalScore, 300);
	EXPECT_EQ(CAchievements::playersAchievement[1].GetEnemyKillStats(13), 1);

	// Alive again (a reset), killed again: one more score.
	enemy.Reset();
	enemy.AddAttacker(&hero, 30, 0);
	enemy.SetHP(0);
	EXPECT_EQ(CAchievements::playersAchievement[1].totalScore, 600);

	// Killed by something else, or with kill score 0: no score, no kill counted.
	CActor other, cheap;
	t.Place(other);
	t.Place(cheap);
	other.AddAttacker(&enemy, 1, 0);
	other.SetHP(0);
	// The temporary record dies at the end of this statement, so its pointer is good for this call
	// alone.
	cheap.ReadParams(Record({{ActorRecord::CLASS_ID, 14}}).data());
	cheap.AddAttacker(&hero, 1, 0);
	cheap.SetHP(0);
	EXPECT_EQ(CAchievements::playersAchievement[1].totalScore, 600);
	// -1 marks a class with no kill on record, as distinct from a count of 0.
	EXPECT_EQ(CAchievements::playersAchievement[1].GetEnemyKillStats(14), -1);
}

TEST(ActorTest, ContractsStopTheProgram)
{
	ActorTestEnv t;
	CActor a;
	t.Place(a);
	// A death test runs its statement in a child process and matches the message on the error
	// stream, so the actor here stays as it was. It passes just in builds that keep these
	// assertions.
	EXPECT_DEATH(a.AddHP(-1), "hpIncrease >= 0");
	EXPECT_DEATH(a.DecreaseHP(-1), "hpDecrease >= 0");
	EXPECT_DEATH(CActor::CastPointer(nullptr), "false");
}

TEST(ActorTest, AutoAimingMaskBitsOutsideTheWordAreFalse)
{
	ActorTestEnv t;
	CActor a;
	t.Place(a);
	// Bits 0 and 31 are set. Shifting a 32-bit value by 32 or by a negative count is undefined in
	// C++, so such an index has to be refused before the shift.
	a.m_nAutoAimingMask = 0x80000001u;
	EXPECT_TRUE(a.IsAutoAimingTarget(0));
	EXPECT_FALSE(a.IsAutoAimingTarget(1));
	EXPECT_TRUE(a.IsAutoAimingTarget(31));
	EXPECT_FALSE(a.IsAutoAimingTarget(32));
	EXPECT_FALSE(a.IsAutoAimingTarget(-1));
}

TEST(ActorTest, BodyFollowsTheActorAndLeavesNoShapeBehind)
{
	ActorTestEnv t;
	ASSERT_EQ(t.physics.Load(PhysicsMap()), 1);
	BoxActor a;
	t.Place(a);
	a.SetPosition(300.f, 200.f);
	// The collision box is set up before the actor joins the world and gets its body.
	a.InitActorColBox();
	t.physics.physics()->AddActor(&a);
	ASSERT_NE(a.m_pBody, nullptr);
	ASSERT_NE(a.m_pShape, nullptr);
	EXPECT_EQ(box2d_adapter::GetUserData(a.m_pShape), &a.m_ShapeProperties);
	EXPECT_EQ(a.m_ShapeProperties.owner, &a);
	EXPECT_TRUE(a.m_pShape->IsSensor());
	// The radius of 20 equals the box's full side, not half of it.
	EXPECT_FLOAT_EQ(a.m_pShape->GetShape()->m_radius, 20.f);

	// Removal clears both pointers, as a shape does not survive its body and reading through
	// either would touch freed memory.
	t.physics.physics()->RemoveActor(&a);
	EXPECT_EQ(a.m_pBody, nullptr);
	EXPECT_EQ(a.m_pShape, nullptr);
}

TEST(ActorTest, BoxesComeFromTheShownFrameOfTheBank)
{
	ActorTestEnv t;
	CActor a;
	t.Place(a);
	// Frame f0 has two rects, the first for collision and the second for attack. f1 has none, so
	// its 16 x 8 piece at (2, 3) gives the box from (2, 3) to (18, 11).
	a.m_pCelbank = bankfixture::Load(R"(image a.png
module m 0 0 0 16 8
frame f0
  piece m 0 0
  rect 0 0 10 20
  rect -1 -2 3 4
frame f1
  piece m 2 3
anim run
  show f0 4 offset 5 -7
  show f1 2
)");
	// The fractions show how the world box is placed: they are cut towards zero, so -50.2 gives
	// -50 where rounding down would give -51.
	a.SetPosition(100.7f, -50.2f);
	struct Case
	{
		int anim, aframe, frame, flags;
		zov::core::rect<int> col, attack;
		bool hasAttack;
	};
	// The offset (5, -7) moves rect 0 to y -7 to 13, and flag 2 mirrors that result about the
	// origin to -13 to 7. Mirroring first and adding the offset afterwards would give -27 to -7.
	const Case cases[] = {
	    {0, 0, 0, 0, {5, -7, 15, 13}, {4, -9, 8, -3}, true},  // animation frame: rects 0 and 1
	    {0, 0, 0, 2, {5, -13, 15, 7}, {4, 3, 8, 9}, true},    // under a vertical mirror
	    {0, 1, 0, 0, {2, 3, 18, 11}, {2, 3, 18, 11}, false},  // no rects: the bounding rectangle
	    {-1, 0, 0, 0, {0, 0, 10, 20}, {-1, -2, 3, 4}, true},  // a fixed frame
	    {-1, 0, 1, 0, {2, 3, 18, 11}, {2, 3, 18, 11}, false}, // a fixed frame without rects
	    {-1, 0, -1, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, false},    // neither
	};
	for (const Case& c : cases)
	{
		a.m_nAnim = c.anim;
		a.m_nAFrame = c.aframe;
		a.m_nFrameID = c.frame;
		a.m_nFlags = c.flags;
		EXPECT_EQ(a.GetActorColBox(), c.col) << c.anim << " " << c.aframe << " " << c.frame;
		EXPECT_EQ(a.GetAttackBox(), c.attack) << c.anim << " " << c.aframe << " " << c.frame;
		// Without a second rect GetAttackBox still answers with the bounding rectangle, so this is
		// the call that tells a real attack box from a substitute.
		EXPECT_EQ(a.HasAttackBox(), c.hasAttack);
		EXPECT_EQ(a.GetActorColBoxInWorld(), c.col + zov::core::vector2d<int>(100, -50));
	}
}

TEST(ActorTest, InitReadsTheRecordAndLoadsTheClassBank)
{
	ActorTestEnv t;
	const char* dogBank = "data/2d/lv_scrapton/dog.celpack";
	const std::vector<uint8_t> bytes =
	    bankfixture::Pack("image a.png\nmodule m 0 0 0 16 8\nframe f\n piece m 0 0\n rect -8 -30 8 0\n");
	// The bank is written to the path that class 13 uses and loaded beforehand under the same
	// name, so Init finds it without needing the texture.
	t.physics.env.write(dogBank, std::string(bytes.begin(), bytes.end()));
	ASSERT_TRUE(
	    CelbankManager::GetSingletonPtr()->CreateCelbank(dogBank, dogBank, false)); // no textures here

	CActor dog;
	t.Place(dog);
	EXPECT_TRUE(dog.Init(Record({{ActorRecord::CLASS_ID, 13}, {ActorRecord::POSX, 400}}).data()));
	EXPECT_EQ(dog.GetCelbankPtr().get(), CelbankManager::GetSingletonPtr()->GetCelbank(dogBank).get());
	EXPECT_EQ(dog.GetX(), 400.f);
	// Shown at its start frame, the bank's box is its collision box.
	dog.Activate();
	// x 400 moves the rect's -8 to 8 to 392 to 408. The record gives no y, which leaves it at 0.
	EXPECT_EQ(dog.GetActorColBoxInWorld(), zov::core::rect<int>(392, -30, 408, 0));

	// A class without a bank, or whose bank is missing, does not load.
	CActor none, missing;
	t.Place(none);
	t.Place(missing);
	EXPECT_FALSE(none.Init(Record({{ActorRecord::CLASS_ID, 0}}).data()));
	EXPECT_FALSE(missing.Init(Record({{ActorRecord::CLASS_ID, 14}}).data()));
	// The bank manager outlives a test, so it is deleted to keep the dog's bank out of later ones.
	CelbankManager::DeleteSingleton();
}
