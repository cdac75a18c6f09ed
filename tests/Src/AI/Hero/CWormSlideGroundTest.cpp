// The hero on sliding ground built into the test level: a fast-slide slope
// speeds him up along itself by its own pull, the side keys steering on top;
// slide-down ground makes him pause before it slides him and lets him run
// along it at the run speed.
#include "AI/Framework/Kit/GroundMasks.h"
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/WormContact.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

#include <cmath>
#include <deque>

namespace
{
using herotest::kFloorY;

// Values of the slide keys the test tuning leaves out.
const char* const kSlideTuning = R"(
local withoutSlides = wormcfg01
function wormcfg01()
	local t = withoutSlides()
	t.WORM_SLIDE_FAST_DEFAULT_SPEED_OFFSET_LIMIT = 600
	t.WORM_SLIDE_FAST_OFFSET_LIMIT_A = 300
	t.WORM_SLIDE_FAST_RUN_A = 1200
	t.WORM_SLIDE_GROUND_RUN_ACCELERATE = 1500
	t.WORM_SLIDE_PAUSE_SLIDE_TIME = 500
	t.WORM_SLIDE_PAUSE_MAX_SPEED_Y = 100
	t.WORM_JUMP_SLIDE_FAST_SPEED_X = 700
	t.WORM_JUMP_SLIDE_FAST_SPEED_Y = -1100
	t.WORM_JUMP_SLIDE_FAST_OFFSET_LIMIT = 700
	return t
end
)";
constexpr float kSlideFrameSeconds = 0.016f;

class CWormSlideGroundTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		if (HasFatalFailure())
			return;
		StartLevelTuned(kSlideTuning);
	}
	// A ground polygon of the kind (counter-clockwise in Box2D's sense) with
	// its record's two shorts.
	void AddGround(unsigned kind, int first, int second, std::initializer_list<b2Vec2> points)
	{
		b2PolygonDef def;
		for (const b2Vec2& p : points)
			def.vertices[def.vertexCount++] = p;
		def.isSensor = true;
		def.filter.categoryBits = static_cast<uint16_t>(kind);
		auto& props = m_props.emplace_back();
		props.dirMask = static_cast<std::uint16_t>(first);
		props.damage = static_cast<std::uint16_t>(second);
		def.userData = &props;
		ASSERT_TRUE(box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def));
	}
	// Flat fast-slide ground, 600 px wide, its top 10 px into the floor under him.
	void FlatFastSlideUnderHero()
	{
		const float x = hero->GetX();
		AddGround(GroundKind::SlideDownFast, 0, 1000,
		          {{x - 300.f, kFloorY - 10.f},
		           {x + 300.f, kFloorY - 10.f},
		           {x + 300.f, kFloorY},
		           {x - 300.f, kFloorY}});
	}
	// A face falling 400 px over 800 to the right from x0 to the floor (its
	// downhill direction (2, 1) / sqrt 5), with the hero standing on it
	// 200 px from its top.
	void SlopeWithHeroOnIt(unsigned kind, int first, int second)
	{
		m_x0 = hero->GetX() + 100.f;
		AddGround(kind, first, second, {{m_x0, kFloorY - 400.f}, {m_x0 + 800.f, kFloorY}, {m_x0, kFloorY}});
		hero->SetPosition(m_x0 + 200.f, SlopeY(m_x0 + 200.f));
		hero->SetV(0.f, 0.f);
		Frame();
	}
	float SlopeY(float x) const { return kFloorY - 400.f + (x - m_x0) / 2.f; }
	// His feet stand on the face (his body's circle rests a little above its line).
	void ExpectOnSlope() const { EXPECT_NEAR(hero->GetY(), SlopeY(hero->GetX()), 5.f); }
	// Frames with the key (0 none) held; the hero's x moved.
	float Run(int key, int frames)
	{
		if (key)
			Press(key);
		const float x = hero->GetX();
		for (int i = 0; i < frames; ++i)
			Frame();
		if (key)
			Lift(key);
		return hero->GetX() - x;
	}

	std::deque<ShapeProperties> m_props;
	float m_x0 = 0.f;
};
} // namespace

TEST_F(CWormSlideGroundTest, AFastSlideGathersTheSlopesPullAndTheKeysSteerOnTop)
{
	// The slope's pull A gathers as speed along it, A x 16 ms a frame, up to
	// 2000; a key along the slope adds its pull 1200 and the run speed 450,
	// one against it runs uphill at the run speed (the slope drops any speed
	// gathered against it). His x speed after the last frame is the speed
	// along the slope before it, and the frame's pull, times the slope's x.
	const float dx = 2.f / std::sqrt(5.f);
	const struct
	{
		const char* what;
		int pull;
		int key;
		int frames;
		float offset;       // speed gathered
		float offsetBefore; // ... before the last frame
		float steer;        // the key's run speed along the slope
		float framePull;    // the last frame's pull with the key's
	} cases[] = {
	    {"pull alone", 1000, 0, 30, 480.f, 464.f, 0.f, 1000.f},
	    {"steered down the slope", 1000, PAD_KEY_RIGHT, 20, 704.f, 668.8f, 450.f, 2200.f},
	    {"steered up the slope", 1000, PAD_KEY_LEFT, 10, 0.f, 0.f, -450.f, -200.f},
	    {"capped at 2000", 30000, 0, 8, 2000.f, 2000.f, 0.f, 30000.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		TearDown();
		SetUp();
		SlopeWithHeroOnIt(GroundKind::SlideDownFast, CWormContact::kFastSlideDownRight, c.pull);
		const float moved = Run(c.key, c.frames);
		EXPECT_TRUE(CWormTestPeer::FastSlide(*hero));
		EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), c.offset);
		EXPECT_NEAR(hero->GetV().X, (c.offsetBefore + c.steer) * dx + c.framePull * dx * kSlideFrameSeconds,
		            0.5f);
		// Frame by frame at about that speed (the face's push may add or take
		// a little).
		float model = 0.f;
		for (int k = 0; k < c.frames; ++k)
			model += (std::min(k * c.framePull * kSlideFrameSeconds, 2000.f) + c.steer +
			          c.framePull * kSlideFrameSeconds / 2.f) *
			         dx * kSlideFrameSeconds;
		EXPECT_GT(moved * model, 0.f);
		EXPECT_NEAR(moved / model, 1.f, 0.1f);
		ExpectOnSlope();
	}
}

TEST_F(CWormSlideGroundTest, FlatFastSlideGroundBrakesACarriedSpeedToRest)
{
	// Flat fast-slide ground pulls against the speed carried onto it; the
	// speed never turns round: it stops at 0 with the default limit.
	FlatFastSlideUnderHero();
	Frame();
	Frame();
	ASSERT_TRUE(CWormTestPeer::FastSlide(*hero));
	CWormTestPeer::SpeedOffset(*hero) = 100.f;
	// The ground pulls from the next frame on: 100, 100, 84, ... 4 px/s for
	// a frame each, then 0.
	const float moved = Run(0, 8);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), 0.f);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffsetLimit(*hero), 600.f);
	EXPECT_NEAR(moved, (100 + 100 + 84 + 68 + 52 + 36 + 20 + 4) * kSlideFrameSeconds, 1.5f);
	EXPECT_NEAR(Run(0, 5), 0.f, 0.1f);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), 0.f);
}

TEST_F(CWormSlideGroundTest, SlideDownGroundPausesHimBeforeItSlidesHimAndHeRunsAlongIt)
{
	// From standing on the face: frames with a key, its x speed; then frames
	// let go, how far he goes.
	const struct
	{
		const char* what;
		int key;
		float lowSpeed, highSpeed;
		float lowAfter, highAfter;
	} cases[] = {
	    // Standing he stays (but for the face's push) for the pause's 500 ms.
	    {"standing", 0, 0.f, 20.f, 0.f, 6.f},
	    // Down the face at the run speed; let go he is too fast to pause.
	    {"running down", PAD_KEY_RIGHT, 430.f, 470.f, 40.f, 200.f},
	    // Up it slower (the face lifts him); let go he pauses.
	    {"running up", PAD_KEY_LEFT, -450.f, -300.f, -6.f, 6.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		TearDown();
		SetUp();
		SlopeWithHeroOnIt(GroundKind::SlideDown, 0, 0);
		Frame();
		ASSERT_TRUE(CWormTestPeer::OnSlideGround(*hero));
		const float speed = Run(c.key, 10) / (10 * kSlideFrameSeconds);
		EXPECT_GE(speed, c.lowSpeed);
		EXPECT_LE(speed, c.highSpeed);
		EXPECT_EQ(hero->m_pCurrentState, c.key ? static_cast<CState*>(CWormStateRun::GetSingletonPtr())
		                                       : CWormStateWait::GetSingletonPtr());
		if (c.key)
		{
			EXPECT_EQ(hero->m_nAnim, BaxAllAnim::run);
			EXPECT_EQ(hero->IsFace2Right(), c.key == PAD_KEY_RIGHT);
		}
		ExpectOnSlope();
		const float after = Run(0, 20);
		EXPECT_GE(after, c.lowAfter);
		EXPECT_LE(after, c.highAfter);
	}
}

TEST_F(CWormSlideGroundTest, OnceThePauseIsOverHeSlidesAndRunningUpBrakesTheSlideFirst)
{
	SlopeWithHeroOnIt(GroundKind::SlideDown, 0, 0);
	Run(0, 35);
	EXPECT_FLOAT_EQ(CWormTestPeer::SlideTime(*hero), 500.1f);
	EXPECT_GT(Run(0, 20), 40.f);
	ExpectOnSlope();
	const float sliding = hero->GetV().X;
	// Up against the slide: it slows by the run's 1500 px/s a second, then
	// he runs the other way.
	Press(PAD_KEY_LEFT);
	for (int i = 0; i < 5; ++i)
		Frame();
	EXPECT_GT(hero->GetV().X, 0.f);
	EXPECT_NEAR(hero->GetV().X, sliding - 5 * 1500.f * kSlideFrameSeconds, 1.f);
	for (int i = 0; i < 40; ++i)
		Frame();
	EXPECT_LT(hero->GetV().X, -300.f);
}

TEST_F(CWormSlideGroundTest, AJumpOffAFastSlideCarriesItsSpeedIntoTheFlight)
{
	// Along the slope's pull: the fast slide's own leap, 700 forward and
	// 1100 up, the forward speed then dying away at 2400 px/s a second.
	SlopeWithHeroOnIt(GroundKind::SlideDownFast, CWormContact::kFastSlideDownRight, 1000);
	Run(0, 30);
	Press(PAD_KEY_JUMP);
	Frame();
	Lift(PAD_KEY_JUMP);
	ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	EXPECT_FALSE(CWormTestPeer::FastSlide(*hero));
	EXPECT_FLOAT_EQ(hero->GetV().X, 700.f);
	EXPECT_FLOAT_EQ(hero->GetV().Y, -1100.f + 3000.f * kSlideFrameSeconds);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), 700.f - 2400.f * kSlideFrameSeconds);
}

TEST_F(CWormSlideGroundTest, AJumpAgainstTheGroundsPullKeepsTheSpeedHeHad)
{
	FlatFastSlideUnderHero();
	Run(0, 2);
	ASSERT_TRUE(CWormTestPeer::FastSlide(*hero));
	CWormTestPeer::SpeedOffset(*hero) = 300.f;
	Run(0, 2);
	const float carried = CWormTestPeer::SpeedOffset(*hero);
	ASSERT_LT(carried, 300.f);
	Press(PAD_KEY_JUMP);
	Frame();
	ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	// The usual take-off up, the speed he had forward.
	EXPECT_FLOAT_EQ(hero->GetV().X, carried);
	EXPECT_FLOAT_EQ(hero->GetV().Y, -1300.f + 3000.f * kSlideFrameSeconds);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), carried - 2400.f * kSlideFrameSeconds);
}
