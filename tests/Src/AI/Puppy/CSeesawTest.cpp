// The seesaw on a test-built level: a sway board turned over by a hero who
// lands on its raised end, and the rest angles it accepts.
#include "PuppyLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Puppy/CSeesawStates.h"

#include <vector>

using puppy_test::Record;

namespace
{
class SeesawTest : public puppy_test::PuppyLevelTest
{
protected:
	CSeesaw* StartSeesaw(short angle)
	{
		// The angle travels as an extra word of the actor's record, so the board is built with it
		// already at rest.
		StartPuppyLevel({Record(84, 30, 900, 440, {{CSeesaw::SEESAW_ANGLE, angle}})});
		Frames(2);
		return Find<CSeesaw>();
	}
};
} // namespace

TEST_F(SeesawTest, AHeroLandingOnTheRaisedEndTurnsItOverBouncesOnceAndSettlesInThe9thUpdate)
{
	CSeesaw* seesaw = StartSeesaw(15);
	ASSERT_NE(seesaw, nullptr);
	ASSERT_TRUE(seesaw->IsActive());
	EXPECT_EQ(seesaw->GetCurrentAngle(), 15.f);
	// Left of the centre, on the raised end, falling.
	Hero()->SetPosition(850.f, 380.f);
	Hero()->ChangeState(CWormStateJump::GetSingletonPtr());
	Hero()->SetV(0.f, 100.f);
	for (int i = 0; i < 60 && seesaw->m_pCurrentState != CSeesawStateSway::GetSingletonPtr(); ++i)
		Frames(1);
	ASSERT_EQ(seesaw->m_pCurrentState, CSeesawStateSway::GetSingletonPtr());
	EXPECT_EQ(seesaw->GetSwayPhase(), 1);
	// Each update turns the board by 5.76 degrees, from 15 to 9.24 and so on. The sixth passes the
	// far rest of -15 at -19.56, the seventh throws it back to -10, the eighth passes -15 again at
	// -15.76, and the ninth sets it exactly to -15.
	const std::vector<float> expected = {9.24f,   3.48f, -2.28f,  -8.04f, -13.8f,
	                                     -19.56f, -10.f, -15.76f, -15.f};
	for (std::size_t u = 0; u < expected.size(); ++u)
	{
		Frames(1);
		EXPECT_NEAR(seesaw->GetCurrentAngle(), expected[u], 0.01f) << "update " << u + 1;
	}
	EXPECT_EQ(seesaw->GetSwayPhase(), 3);
	Frames(5);
	EXPECT_EQ(seesaw->GetCurrentAngle(), -15.f) << "it rests at the other tilt";
}

TEST_F(SeesawTest, RestAnglesBeyond80DegreesAreTakenAs80AndMinus5IsASpringboard)
{
	struct Case
	{
		short word;
		float rest;
		bool press;
	};
	// The limit holds on both sides, and of these four angles only -5 makes a springboard.
	for (const Case c :
	     {Case{15, 15.f, false}, Case{90, 80.f, false}, Case{-90, -80.f, false}, Case{-5, -5.f, true}})
	{
		CSeesaw* seesaw = StartSeesaw(c.word);
		ASSERT_NE(seesaw, nullptr);
		EXPECT_EQ(seesaw->GetRestAngle(), c.rest) << c.word;
		EXPECT_EQ(seesaw->IsPress(), c.press) << c.word;
		EXPECT_FALSE(seesaw->IsNeedleShape(nullptr, 0));
		// Each case needs a level of its own within one test. The loop ends on SetUp because the
		// test framework runs the final TearDown itself.
		TearDown();
		SetUp();
	}
}
