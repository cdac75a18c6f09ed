// The hero thrown up by a tyre built into the test level: in the air the
// side keys push his horizontal speed their way a frame at a time, up to the
// bounce's bound; without a key it is kept while he rises and dies away once
// he falls.
#include "HeroLevelFixture.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/WormContact.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

namespace
{
using herotest::kFloorY;

const char* const kBounceTuning = R"(
local withoutBounce = wormcfg01
function wormcfg01()
	local t = withoutBounce()
	t.WORM_BOUNCE_SPEED_INC_X = 1500
	t.WORM_BOUNCE_SPEED_DEC_X = -1000
	t.WORM_BOUNCE_SPEED_X_MAX = 450
	return t
end
)";

class CWormBounceTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		if (HasFatalFailure())
			return;
		StartLevelTuned(kBounceTuning);
	}
	// A tyre's top 100 px above the floor under him, and he drops onto it
	// from 150 px higher.
	void DropOntoTyre()
	{
		const float x = hero->GetX();
		b2PolygonDef def;
		for (const b2Vec2& p : {b2Vec2(x - 400.f, kFloorY - 100.f), b2Vec2(x + 400.f, kFloorY - 100.f),
		                        b2Vec2(x + 400.f, kFloorY - 90.f), b2Vec2(x - 400.f, kFloorY - 90.f)})
			def.vertices[def.vertexCount++] = p;
		def.isSensor = true;
		def.filter.categoryBits = GroundKind::Tyre;
		def.userData = &m_tyre;
		ASSERT_TRUE(box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def));
		hero->SetPosition(x, kFloorY - 250.f);
		hero->SetV(0.f, 0.f);
	}
	ShapeProperties m_tyre;
};
} // namespace

TEST_F(CWormBounceTest, ASideKeySteersTheBounceAtOnceUpToItsBound)
{
	// Thrown up with a sideways kick: one frame later.
	const struct
	{
		const char* what;
		int key;
		float kick;
		float vx;
		bool facesRight;
	} cases[] = {
	    {"no key keeps the kick while he rises", 0, 300.f, 300.f, true},
	    {"right pushes 1500 up to the bound 450", PAD_KEY_RIGHT, 0.f, 450.f, true},
	    {"left against a kick turns it round", PAD_KEY_LEFT, 300.f, -450.f, false},
	    {"left with a kick its way stays at the bound", PAD_KEY_LEFT, -300.f, -450.f, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		TearDown();
		SetUp();
		DropOntoTyre();
		for (int i = 0; i < 40 && !hero->IsFlagSet(CWorm::kFlagBounce); ++i)
			Frame();
		ASSERT_TRUE(hero->IsFlagSet(CWorm::kFlagBounce));
		ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
		ASSERT_LT(hero->GetV().Y, -300.f);
		hero->GetV().X = c.kick;
		hero->SetFace2(c.kick >= 0.f);
		if (c.key)
			Press(c.key);
		Frame();
		EXPECT_FLOAT_EQ(hero->GetV().X, c.vx);
		EXPECT_EQ(hero->IsFace2Right(), c.facesRight);
	}
}

TEST_F(CWormBounceTest, WithoutAKeyTheKickLastsTheRiseAndIsGoneInTheFallsFirstFrame)
{
	DropOntoTyre();
	for (int i = 0; i < 40 && !hero->IsFlagSet(CWorm::kFlagBounce); ++i)
		Frame();
	ASSERT_TRUE(hero->IsFlagSet(CWorm::kFlagBounce));
	hero->GetV().X = 300.f;
	int rising = 0;
	for (; hero->GetV().Y < 0.f && rising < 60; ++rising)
	{
		EXPECT_FLOAT_EQ(hero->GetV().X, 300.f) << rising;
		Frame();
	}
	EXPECT_GT(rising, 10);
	// 1000 a frame, never past 0.
	Frame();
	EXPECT_FLOAT_EQ(hero->GetV().X, 0.f);
	EXPECT_TRUE(hero->IsFlagSet(CWorm::kFlagBounce));
}
