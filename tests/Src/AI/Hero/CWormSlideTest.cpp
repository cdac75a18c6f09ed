// The hero on slide ground added to the test level: he slides down it without
// steering, climbs a steep face with up held (not a nearly flat one), steers
// off it sideways, and stands again once off it.
#include "HeroLevelFixture.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateWait.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

#include <initializer_list>

namespace
{
using herotest::kFloorY;

class CWormSlideTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		if (!HasFatalFailure())
			StartLevel();
	}
	// A slide-ground polygon (counter-clockwise in Box2D's sense) on the level's ground body.
	void AddSlide(std::initializer_list<b2Vec2> points)
	{
		b2PolygonDef def;
		for (const b2Vec2& p : points)
			def.vertices[def.vertexCount++] = p;
		def.isSensor = true;
		def.filter.categoryBits = GroundKind::Slide;
		props.owner = nullptr;
		def.userData = &props;
		Physics* physics = Physics::GetSingletonPtr();
		ASSERT_TRUE(box2d_adapter::CreateShape(physics->GetGroundBody(), def));
	}
	// Standing 20 px into the foot of a face rising `rise` px over 400 to the
	// right, he holds up, lets go, then holds left.
	void ClimbAndLeave(float rise, bool climbs)
	{
		const float x0 = hero->GetX() - 20.f;
		AddSlide({{x0, kFloorY}, {x0 + 400.f, kFloorY - rise}, {x0 + 400.f, kFloorY}});
		Frame();
		Frame();
		ASSERT_TRUE(Sliding());
		Press(PAD_KEY_UP);
		const float startX = hero->GetX();
		for (int i = 0; i < 20; ++i)
			Frame();
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::slide_climb);
		if (climbs)
		{
			// Up the 45-degree face: as far right as up, at most 300 px/s.
			EXPECT_GT(kFloorY - hero->GetY(), 40.f);
			EXPECT_NEAR(hero->GetX() - startX, kFloorY - hero->GetY(), 25.f);
			EXPECT_GE(hero->GetV().Y, -300.f);
		}
		else
		{
			EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
			EXPECT_FLOAT_EQ(hero->GetX(), startX);
		}
		// Let go: he slides back down, and left takes him off the face.
		Lift(PAD_KEY_UP);
		for (int i = 0; i < 40; ++i)
			Frame();
		EXPECT_TRUE(Sliding());
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::slide_down);
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
		Press(PAD_KEY_LEFT);
		for (int i = 0; i < 60 && Sliding(); ++i)
			Frame();
		EXPECT_FALSE(Sliding());
		EXPECT_LT(hero->GetX(), x0);
	}
	bool Sliding() const { return hero->m_pCurrentState == CWormStateSlide::GetSingletonPtr(); }

	ShapeProperties props;
};
} // namespace

TEST_F(CWormSlideTest, FallingOntoSlideGroundSlidesStraightDownAndStandsBelowIt)
{
	const float x = hero->GetX();
	AddSlide({{x - 60.f, 200.f}, {x + 60.f, 200.f}, {x + 60.f, 440.f}, {x - 60.f, 440.f}});
	hero->SetPosition(x, 300.f);
	hero->SetV(200.f, 0.f);
	bool slid = false;
	for (int i = 0; i < 60 && !(slid && hero->IsOnGround()); ++i)
	{
		Frame();
		if (Sliding())
		{
			slid = true;
			EXPECT_FLOAT_EQ(hero->GetV().X, 0.f) << "frame " << i;
			EXPECT_EQ(hero->m_nAnim, BaxAllAnim::slide_down);
		}
	}
	ASSERT_TRUE(slid);
	Frame();
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
	EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
}

TEST_F(CWormSlideTest, UpClimbsASteepFaceAndASideKeySteersOffIt)
{
	ClimbAndLeave(400.f, true);
}

TEST_F(CWormSlideTest, UpDoesNotLiftHimOnANearlyFlatFace)
{
	ClimbAndLeave(100.f, false);
}
