// The electric fan on a test-built level: who its stream reaches, how it
// turns, its one trigger toggle, its particles, a capacitor blast, and the
// running hero it holds back.
#include "CommonObjectsFixture.h"

#include "AI/Common/CElectFan.h"
#include "AI/Hero/CWormStateBlown.h"
#include "Common/GameKeys.h"

#include <cmath>
#include <vector>

namespace
{
using commonobjects::CommonObjectsTest;

// Places fans with AddFan, starts the level and then checks the stream from several sides: the
// zone it covers, its push on the hero and the particles that show it. A fan's angle turns the
// stream: 0 blows up, 90 right and -90 left. Fans can start stopped, so that a test can look at
// the hero before and after ActivateByTrigger.
class ElectFanTest : public CommonObjectsTest
{
protected:
	void SetUp() override
	{
		CommonObjectsTest::SetUp();
		// 128 x 96, origin at the middle of its base: box (-64, -96)-(64, 0).
		plan.banks = []
		{
			qm_test::WriteColourBank("lv_elect/elect_fan", 128, 96, 0x16503A, 6, 6, 2, 64, 96);
			qm_test::WriteColourBank("lv_elect/effect_elect_fan", 24, 48, 0xCFE9F2, 2, 2, 2, 12, 24);
		};
	}
	// Call it before Start. The id grows with the number of records, so several fans in one level
	// stay distinct. Values are stored as 16 bit words, which limits the range and the angle.
	void AddFan(int x, int y, int degrees, int range, bool running, int strength = 0)
	{
		ActorRecord r = qm_test::TestActor(120, 40 + int(plan.files.actors.size()), x, y);
		r.words[ActorRecord::FLAGS] = 0;
		r.words[ActorRecord::FRAME_ID] = 0;
		r.words[CElectFan::kWordAngle] = int16_t(degrees);
		r.words[CElectFan::kWordSpeed] = int16_t(strength);
		r.words[CElectFan::kWordRange] = int16_t(range);
		r.words[CElectFan::kWordRun] = running ? 1 : 0;
		r.words[CElectFan::kWordSmall] = 0;
		plan.files.actors.push_back(r);
	}
};
} // namespace

TEST_F(ElectFanTest, AFanUnderTheHeroBlowsHimUpOnceATriggerRunsItAndTheSecondCallDoesNothing)
{
	// The fan's top is at 620 - 96 = 524 and its stream reaches 300 further up, to 224, so the
	// hero's feet at 500 are inside.
	AddFan(300, 620, 0, 300, false);
	Start();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(fan);
	EXPECT_TRUE(fan->m_bActive);
	EXPECT_EQ(fan->m_nAnim, 0) << "stopped";
	fan->ActivateByTrigger();
	EXPECT_EQ(fan->m_nAnim, 1) << "running";
	const float y = hero->GetY();
	for (int i = 0; i < 20; ++i)
		Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateBlown::GetSingletonPtr());
	EXPECT_LT(hero->GetY(), y - 30.f) << "the air lifts him";

	// The fan runs already, and a call that toggled it would stop it here.
	fan->ActivateByTrigger();
	EXPECT_TRUE(fan->IsRunning()) << "only the first trigger call counts";
}

TEST_F(ElectFanTest, AStreamTurnedRightReachesExactlyItsTurnedZone)
{
	// The zone of a 90 degree fan: -T - 50 <= dx <= range - T + 50, T = -96.
	AddFan(1000, 300, 90, 300, true);
	Start();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(fan);
	// The zone is kept unturned, as if the fan blew up: it starts at the fan's top, -96, and ends
	// 300 higher at -396. The angle comes in when a point is tested.
	EXPECT_EQ(fan->GetWindZone(), zov::core::rect<int>(-48, -396, 48, -96));
	struct Case
	{
		float dx, dy;
		bool in;
	} cases[] = {{45.f, 0.f, false},  {46.f, 0.f, true},    {446.f, 0.f, true},  {447.f, 0.f, false},
	             {200.f, 98.f, true}, {200.f, 99.f, false}, {-100.f, 0.f, false}};
	// Along the stream the limits are 96 - 50 = 46 and 300 + 96 + 50 = 446; across it they are 48
	// + 50 = 98 to either side. The last point lies behind the fan.
	for (const Case& c : cases)
		EXPECT_EQ(fan->IsInWind({1000.f + c.dx, 300.f + c.dy}), c.in) << c.dx << " " << c.dy;
}

TEST_F(ElectFanTest, ParticlesStartEvenlyAlongTheStreamAndWrapAtItsEnd)
{
	AddFan(1000, 300, 0, 300, true);
	Start();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(fan);
	// Frames have already run during Start, so the particles are laid out afresh before their
	// starting places are checked.
	fan->RunFan();
	for (int i = 0; i < CElectFan::kParticles; ++i)
		EXPECT_FLOAT_EQ(fan->GetParticleDistance(i), 10.f * float(i));
	Frame(); // 16 ms: 4.8 px further
	EXPECT_NEAR(fan->GetParticleDistance(0), 4.8f, 1e-3f);
	EXPECT_NEAR(fan->GetParticleDistance(29), 290.f + 4.8f, 1e-3f);
	EXPECT_NEAR(fan->GetParticle(0)->m_fPosY, 300.f - 200.f - 4.8f, 1e-3f) << "straight above the fan";
	Frame();
	Frame();
	// After three frames it is at 290 + 14.4 = 304.4. Taking off the range of 300 leaves 4.4, so
	// the overshoot is kept and the spacing stays even.
	EXPECT_NEAR(fan->GetParticleDistance(29), 290.f + 3 * 4.8f - 300.f, 1e-3f) << "wrapped";
}

TEST_F(ElectFanTest, OnlyACapacitorBlastBreaksAFanForGood)
{
	AddFan(1000, 300, 0, 300, true);
	Start();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(fan);
	fan->AddAttacker(hero, 100, 0);
	Frame();
	EXPECT_FALSE(fan->IsBroken());
	EXPECT_EQ(fan->GetHP(), fan->GetMaxHP()) << "a hero's hit does nothing";

	// A plain actor with just the capacitor's tag. One point of damage from it is enough, where
	// 100 from the hero did nothing, so the sender decides and not the amount.
	CActor capacitor;
	capacitor.m_Type = RQ_MESSAGE_TAG(CElectFan::kCapacitorTag);
	fan->AddAttacker(&capacitor, 1, 0);
	// Breaking may take some frames, so the loop waits for it but gives up after 40.
	for (int i = 0; i < 40 && !fan->IsBroken(); ++i)
		Frame();
	EXPECT_TRUE(fan->IsBroken());
	EXPECT_EQ(fan->m_nAnim, 2) << "breaking";
	fan->Reset();
	EXPECT_TRUE(fan->IsBroken()) << "a level reset does not mend it";
	EXPECT_EQ(fan->GetHP(), 0);
}

TEST_F(ElectFanTest, ARunningHeroGetsNowhereAgainstTheStream)
{
	// Blowing left at the hero's height, far to his right.
	AddFan(1000, 445, -90, 900, false);
	Start();
	CElectFan* fan = Find<CElectFan>();
	ASSERT_TRUE(fan);
	// The fan is still off here. Seeing him run first proves that it is the wind, and not a missed
	// key, that stops him later.
	Press(PAD_KEY_RIGHT);
	for (int i = 0; i < 5; ++i)
		Frame();
	const float running = hero->GetX();
	ASSERT_GT(running, commonobjects::kHeroX + 20.f) << "he runs";
	fan->ActivateByTrigger();
	Frame();
	// Measured one frame after the fan starts, so the distance he ran before is left out.
	const float x = hero->GetX();
	for (int i = 0; i < 20; ++i)
		Frame();
	EXPECT_NE(hero->m_pCurrentState, CWormStateBlown::GetSingletonPtr()) << "a stream across his run";
	EXPECT_NEAR(hero->GetX(), x, 1.f) << "into the wind";
}

// A stream with no length has nothing to fade along: its particles are not
// drawn (their fade would divide by the range) and never wrap.
TEST_F(ElectFanTest, AStreamWithoutALengthDrawsNoParticles)
{
	AddFan(1000, 300, 0, 0, true);
	AddFan(1600, 300, 0, -40, true);
	Start();
	// One range is zero and the other negative, so a guard against zero alone would not cover
	// both.
	const std::vector<CElectFan*> fans = FindAll<CElectFan>();
	ASSERT_EQ(fans.size(), 2u);
	Frame();
	Frame();
	for (CElectFan* fan : fans)
	{
		SCOPED_TRACE(fan->GetRange());
		fan->Draw();
		for (int i = 0; i < CElectFan::kParticles; ++i)
		{
			// isfinite is false for infinity and for NaN, the two results a floating point
			// division by zero can give.
			EXPECT_TRUE(std::isfinite(fan->GetParticleDistance(i))) << i;
			EXPECT_TRUE(std::isfinite(fan->GetParticle(i)->GetRenderFX().m_alpha)) << i;
		}
	}
}
