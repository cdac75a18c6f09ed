// The exploding capacitor and its scenery neighbours on a test-built level:
// the blast's radius and who it reaches (strictly inside, never a hero, fans
// too), chains, and a reset; the lightning arc's look and angle; the fan
// switch's one flip.
#include "ElectronicsLevelFixture.h"

#include "AI/Common/CElectFan.h"
#include "AI/Electronics/CBombCapacitor.h"
#include "AI/Electronics/CElectLightening.h"
#include "AI/Electronics/CElectSwitch.h"

#include <algorithm>
#include <cmath>

using elect_test::Record;

namespace
{
// Each test describes its actors as records, starts a level from them, runs two frames so that
// they become active, and then strikes or triggers one and steps on frame by frame. The fixture
// adds a builder for capacitor records, a lookup by x position to tell several capacitors apart,
// and a wait with an upper limit, so that a blast that never ends fails the test instead of
// hanging it. The arc and the fan switch use the same level helpers.
class CapacitorTest : public elect_test::ElectronicsLevelTest
{
protected:
	// The default angle of -1 is the marker for no angle and reads back as 0.
	static ActorRecord Capacitor(int id, int x, int radius, int angle = -1)
	{
		return Record(CBombCapacitor::CLASS_ID, id, x, 500,
		              {{CBombCapacitor::WORD_DAMAGE_RANGE, radius},
		               {CBombCapacitor::WORD_ANGLE, angle},
		               {ActorRecord::FRAME_ID, 1}});
	}
	CBombCapacitor* CapacitorAt(float x) const
	{
		// Comparing floats exactly works here because the records place the capacitors at whole
		// pixels.
		for (CBombCapacitor* c : FindAll<CBombCapacitor>())
			if (c->GetX() == x)
				return c;
		return nullptr;
	}
	// Frames until the capacitor has gone (at most n); false if it never did.
	bool RunUntilGone(CBombCapacitor* c, int n)
	{
		for (int i = 0; i < n; ++i)
		{
			if (c->m_bFinished)
				return true;
			Frame();
		}
		// The loop looks before each frame, so a capacitor that goes in the very last one is
		// noticed only here.
		return c->m_bFinished;
	}
};
} // namespace

TEST_F(CapacitorTest, TheRadiusAndAngleWordsWithTheirMarkers)
{
	const struct
	{
		// Any negative radius, -7 as well as -1, means the default of 400, while 0 is a real
		// radius. The angle word is used as it stands, so 2 gives 2.0 with no conversion from
		// degrees.
		int radius, angle;
		float wantRadius, wantAngle;
	} cases[] = {{-1, -1, 400.f, 0.f}, {0, 2, 0.f, 2.f}, {150, 0, 150.f, 0.f}, {-7, 1, 400.f, 1.f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.radius << " " << c.angle);
		StartLevel({Capacitor(5, 600, c.radius, c.angle)});
		CBombCapacitor* cap = Find<CBombCapacitor>();
		ASSERT_NE(cap, nullptr);
		EXPECT_FLOAT_EQ(cap->GetRadius(), c.wantRadius);
		EXPECT_FLOAT_EQ(cap->GetAngle(), c.wantAngle);
	}
}

TEST_F(CapacitorTest, ABlastReachesStrictlyInsideItsRadiusAndChains)
{
	// The first capacitor at 600 (radius 150) is struck; the others lie 100
	// and exactly 150 px from it.
	StartLevel({Capacitor(5, 600, 150), Capacitor(6, 700, 150), Capacitor(7, 750, 30)});
	CBombCapacitor* first = CapacitorAt(600.f);
	CBombCapacitor* near = CapacitorAt(700.f);
	CBombCapacitor* edge = CapacitorAt(750.f);
	ASSERT_TRUE(first && near && edge);
	Frames(2);
	ASSERT_TRUE(first->m_bActive && near->m_bActive && edge->m_bActive);
	Strike(first, 0);
	Frame();
	EXPECT_TRUE(first->IsBlasting());
	EXPECT_FALSE(first->IsAutoAimingTarget(0)) << "no longer a target while it blasts";
	ASSERT_TRUE(RunUntilGone(first, 60));
	// This must be checked now: the second capacitor is only 50 px from this one with a radius of
	// 150, so its own blast will reach it later.
	EXPECT_FALSE(edge->IsBlasting()) << "exactly at the radius: untouched";
	ASSERT_TRUE(RunUntilGone(near, 60)) << "100 px away: set off in turn";
	EXPECT_EQ(near->GetIgniter(), first);
	// The hero stands 300 px from the first capacitor, outside its radius of 150. The next test
	// puts the hero inside a blast.
	EXPECT_EQ(Taken(), 0) << "the hero at 300 is never hurt";
	Frames(5);
	EXPECT_FALSE(first->m_bActive) << "gone from the level";

	// A level reset brings them back as targets.
	first->Reset();
	EXPECT_FALSE(first->m_bFinished);
	EXPECT_TRUE(first->IsAutoAimingTarget(0));
}

TEST_F(CapacitorTest, AHeroInsideTheBlastIsUntouchedAndAFanBreaks)
{
	// A radius of 300 around x = 400 covers both the hero, 100 px away, and the fan, 200 px away.
	StartLevel({Capacitor(5, 400, 300),
	            Record(120, 6, 600, 500, {{CElectFan::kWordRange, 300}, {CElectFan::kWordRun, 1}})});
	CBombCapacitor* cap = Find<CBombCapacitor>();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(cap && fan);
	Frames(2);
	Strike(cap, 1);
	ASSERT_TRUE(RunUntilGone(cap, 60));
	Frames(20);
	EXPECT_TRUE(fan->IsBroken());
	EXPECT_EQ(Taken(), 0);
}

TEST_F(CapacitorTest, AnArcShowsOneOfFourLooksAtItsAngle)
{
	const struct
	{
		// This word is in degrees and is converted: 90 becomes pi / 2, and a negative value
		// becomes 0.
		int degrees;
		float radians;
	} cases[] = {{-30, 0.f}, {0, 0.f}, {90, 1.5708f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.degrees);
		StartLevel({Record(CElectLightening::CLASS_ID, 5, 600, 400,
		                   {{CElectLightening::WORD_ANGLE, c.degrees}, {ActorRecord::FRAME_ID, 0}})});
		CElectLightening* arc = Find<CElectLightening>();
		ASSERT_NE(arc, nullptr);
		Frames(2);
		ASSERT_TRUE(arc->m_bActive);
		EXPECT_NEAR(arc->GetAngle(), c.radians, 1e-4f);
		// The look is checked as a range, not as one value, and serves directly as the animation
		// index.
		EXPECT_GE(arc->GetLook(), 0);
		EXPECT_LT(arc->GetLook(), CElectLightening::kLooks);
		EXPECT_EQ(arc->m_nAnim, arc->GetLook());
		EXPECT_FALSE(arc->IsAutoAimingTarget(0));
	}
}

TEST_F(CapacitorTest, TheFanSwitchFlipsOnceWhicheverWayItStarts)
{
	for (const bool open : {false, true})
	{
		SCOPED_TRACE(open);
		StartLevel({Record(CElectSwitch::CLASS_ID, 5, 600, 500,
		                   {{CElectSwitch::WORD_OPEN, open ? 1 : 0}, {ActorRecord::FRAME_ID, 0}})});
		CElectSwitch* button = Find<CElectSwitch>();
		ASSERT_NE(button, nullptr);
		Frames(2);
		ASSERT_TRUE(button->m_bActive);
		// Animations 0 and 2 are the closed and open rest poses. 1 plays the opening and 3 the
		// closing.
		EXPECT_EQ(button->m_nAnim, open ? 2 : 0);
		button->ActivateByTrigger();
		// The state changes at once in the call, before the flip animation has run.
		EXPECT_EQ(button->IsOpen(), !open);
		EXPECT_EQ(button->m_nAnim, open ? 3 : 1) << "closing or opening";
		Frames(20);
		EXPECT_TRUE(button->HasEnded()) << "it rests on the flip's last frame";
		// The flip animation is over by now, so it is not a busy animation that blocks the second
		// call: the switch works once per level start.
		button->ActivateByTrigger();
		EXPECT_EQ(button->IsOpen(), !open) << "a second call flips nothing";
		EXPECT_EQ(button->m_nAnim, open ? 3 : 1);
	}
}
