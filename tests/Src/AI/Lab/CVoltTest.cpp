// The laboratory's volt on a test-built level: which part of a hero its arc
// reaches (standing, hanging, in the air), the shock's damage, and its switch,
// which survives a deactivation and never freezes the sparks.
#include "LabLevelFixture.h"

#include "AI/Lab/CVolt.h"
#include "Common/GameKeys.h"
#include "generated/Lv05VoltAnim.h"

#include <set>

using lab_test::Record;

namespace
{
class VoltTest : public lab_test::LabLevelTest
{
protected:
	// A volt far from the hero (until the test moves it), and a hand line
	// 120 px above the floor unless he should not catch one.
	void Start(bool handLine = true)
	{
		std::vector<std::vector<PhysicsMapPoint>> lines;
		if (handLine)
			lines.push_back({{100, 380}, {1200, 380}});
		StartLevel({Record(CVolt::CLASS_ID, 2, 900, 500)}, nullptr, lines);
		Frames(2);
		volt = Find<CVolt>();
		ASSERT_NE(volt, nullptr);
		ASSERT_TRUE(volt->IsActive());
	}
	void HangFromTheLine()
	{
		Press(PAD_KEY_JUMP);
		for (int i = 0; i < 200 && !Hero()->IsHanging(); ++i)
			Frame();
		Lift(PAD_KEY_JUMP);
		ASSERT_TRUE(Hero()->IsHanging());
	}
	CVolt* volt = nullptr;
};
} // namespace

TEST_F(VoltTest, ItReachesTheLowerHalfOfAStandingHeroTheMiddleThirdOfAHangingOneAndNoJumper)
{
	Start();
	zov::core::rect<int> part;
	auto box = Hero()->GetActorColBoxInWorld();
	ASSERT_TRUE(Hero()->IsOnGround());
	ASSERT_TRUE(CVolt::ShockableBox(Hero(), part));
	EXPECT_EQ(part.UpperLeftCorner.Y, box.UpperLeftCorner.Y + box.getHeight() / 2);
	EXPECT_EQ(part.LowerRightCorner.Y, box.LowerRightCorner.Y);
	EXPECT_EQ(part.UpperLeftCorner.X, box.UpperLeftCorner.X);
	EXPECT_EQ(part.LowerRightCorner.X, box.LowerRightCorner.X);

	Press(PAD_KEY_JUMP);
	Frames(4);
	ASSERT_FALSE(Hero()->IsOnGround());
	ASSERT_FALSE(Hero()->IsHanging());
	EXPECT_FALSE(CVolt::ShockableBox(Hero(), part)) << "a hero in the air is out of its reach";
	Lift(PAD_KEY_JUMP);
	Frames(60);

	HangFromTheLine();
	box = Hero()->GetActorColBoxInWorld();
	const int h = box.getHeight();
	ASSERT_TRUE(CVolt::ShockableBox(Hero(), part));
	EXPECT_EQ(part.UpperLeftCorner.Y, static_cast<int>(box.UpperLeftCorner.Y + h / 3.0));
	EXPECT_EQ(part.LowerRightCorner.Y, static_cast<int>(box.LowerRightCorner.Y - h / 3.0));
}

TEST_F(VoltTest, ALiveVoltAtAStandingHerosFeetShocksHimWithTheElectricDamageAnOffOneDoesNot)
{
	for (const bool live : {true, false})
	{
		SCOPED_TRACE(live ? "live" : "off");
		Start();
		volt->SetStimulateState(live);
		ASSERT_EQ(Taken(), 0);
		volt->SetPosition(Hero()->GetX(), Hero()->GetY(), 0.f);
		Frames(2);
		EXPECT_EQ(Taken(), live ? CWeaponInfo::GetDamage(level, CVolt::ATTACK_KIND, Hero()) : 0);
	}
	EXPECT_GT(CWeaponInfo::GetDamage(level, CVolt::ATTACK_KIND, Hero()), 0) << "the table's electric row";
}

TEST_F(VoltTest, AHeroJumpingOverALiveVoltIsNotShocked)
{
	Start(false);
	Press(PAD_KEY_JUMP);
	Frame();
	for (int i = 0; i < 3 && Hero()->IsOnGround(); ++i)
		Frame();
	ASSERT_FALSE(Hero()->IsOnGround());
	// The arc follows right under his feet while he is well above the floor.
	int airborne = 0;
	for (int i = 0; i < 200; ++i)
	{
		const bool high = Hero()->GetY() < 440.f;
		if (!high && airborne > 0)
			break;
		if (high)
		{
			ASSERT_FALSE(Hero()->IsOnGround());
			volt->SetPosition(Hero()->GetX(), Hero()->GetY() + 20.f, 0.f);
			++airborne;
		}
		Frame();
		ASSERT_EQ(Taken(), 0) << "frame " << i;
	}
	EXPECT_GT(airborne, 20);
}

TEST_F(VoltTest, ItsSwitchOutlivesADeactivationAndSwitchingOnEveryFrameKeepsTheSparksMoving)
{
	Start();
	volt->SetStimulateState(false);
	EXPECT_FALSE(volt->IsLive());
	volt->InActivate();
	volt->Activate();
	EXPECT_EQ(volt->m_nAnim, Lv05VoltAnim::off) << "still off when it wakes again";

	volt->SetStimulateState(true);
	std::set<int> frames;
	for (int i = 0; i < 20; ++i)
	{
		volt->SetStimulateState(true);
		Frame();
		frames.insert(volt->m_nAFrame);
	}
	EXPECT_EQ(volt->m_nAnim, Lv05VoltAnim::live);
	EXPECT_EQ(frames.size(), 4u) << "the arc crackles through its four frames";
}
