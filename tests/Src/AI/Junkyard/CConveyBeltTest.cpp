// The junkyard's conveyor belt on a test-built level: the drop rhythm, the
// junk's ride down the band, the hurt it does, the struck piece, recycling,
// and the tuning it must not trust.
#include "JunkyardLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CConveyBeltStates.h"

#include <algorithm>
#include <string>

using junkyard_test::Record;

namespace
{
// The band spans y 40..1192 at the origin; this moves it above the
// hero at y 500 (the node's y goes down the world), so that a piece at
// his feet is below it.
constexpr const char* kBandAboveHero =
    "local t = conveybelt_property() function conveybelt_property() t.POSITION_Y = -800 return t end";

// The cases stand the band at the world's origin, 36 slices tall, wherever
// the game's tuning puts its one belt; a case's own tuning follows.
constexpr const char* kBandAtOrigin = "local t = conveybelt_property() function conveybelt_property() "
                                      "t.POSITION_X = 0 t.POSITION_Y = 0 t.SLICE_NUM = 36 return t end ";

// Fixture shared by the belt's cases. Starting the level already runs the belt's first update, so
// a case finds one live piece to move about and need not wait for a drop.
class ConveyBeltTest : public junkyard_test::JunkyardLevelTest
{
protected:
	// The lua argument runs after the origin tuning, and each snippet wraps the
	// conveybelt_property defined before it. A case therefore overrides just the keys it names and
	// keeps the rest. The null check here does not stop the caller.
	CConveyBelt* StartWithBelt(const char* lua = nullptr)
	{
		const std::string tuning = std::string(kBandAtOrigin) + (lua ? lua : "");
		StartLevel({Record(27, 2, 600, 400)}, tuning.c_str());
		CConveyBelt* belt = Find<CConveyBelt>();
		EXPECT_NE(belt, nullptr);
		return belt;
	}
	static CAttachActor* First(CConveyBelt* belt)
	{
		// Null when nothing is live, so cases assert on the result before they move the piece.
		return belt->GetActiveStuff().empty() ? nullptr : belt->GetActiveStuff().front();
	}
};
} // namespace

TEST_F(ConveyBeltTest, DropsAPieceAtOnceThenEveryTwoHundredFramesThatRidesDownAtTheRollSpeed)
{
	CConveyBelt* belt = StartWithBelt();
	ASSERT_TRUE(belt->IsActive());
	EXPECT_EQ(belt->GetSpawnInterval(), 3200u);
	ASSERT_EQ(belt->GetActiveStuff().size(), 1u) << "the first update drops one";
	int frames = 0;
	// Runs up to the second drop, so that the 200 frames counted below start right at a drop and
	// span one whole interval: 200 frames of 16 ms are 3200 ms. The cap makes a belt that never
	// drops fail the assert instead of hanging.
	while (belt->GetActiveStuff().size() == 1u && frames < 400)
	{
		Frame();
		++frames;
	}
	ASSERT_EQ(belt->GetActiveStuff().size(), 2u);
	for (int i = 0; i < 200; ++i)
		Frame();
	EXPECT_EQ(belt->GetActiveStuff().size(), 3u) << "the next one 200 frames later";

	// On the band, away from the hero, a piece moves straight down 1.6 a frame.
	CAttachActor* piece = First(belt);
	piece->SetPosition(900.f, 700.f, 0.f);
	// A sideways and upward push that the band must override: x stays at 900 and the speed becomes
	// 100 down, which is 1.6 in a 16 ms frame.
	piece->SetV(300.f, -500.f);
	Frame();
	const float y = piece->GetY();
	Frame();
	EXPECT_FLOAT_EQ(piece->GetX(), 900.f);
	EXPECT_NEAR(piece->GetY(), y + 1.6f, 0.01f);
	EXPECT_FLOAT_EQ(piece->GetV().Y, 100.f);
}

TEST_F(ConveyBeltTest, APieceOnTheBandHurtsAHeroItTouches)
{
	CConveyBelt* belt = StartWithBelt();
	CAttachActor* piece = First(belt);
	ASSERT_NE(piece, nullptr);
	piece->SetPosition(Hero()->GetX(), Hero()->GetY() - 20.f, 0.f);
	Frame();
	EXPECT_EQ(Taken(), CWeaponInfo::GetDamage(level, CConveyBelt::DAMAGE_KIND, Hero()));
}

class ConveyBeltStruckTest : public ConveyBeltTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ConveyBeltStruckTest, BelowTheBandAPieceHurtsUntilStruckThenFliesOffUpsideDown)
{
	const bool struck = GetParam();
	CConveyBelt* belt = StartWithBelt(kBandAboveHero);
	// Makes sure the tuning took effect: moved by -800 the band ends at 1192 - 800 = 392, well
	// above the hero, so the piece placed next is off it.
	ASSERT_LT(belt->GetAABBBox().LowerRightCorner.Y, Hero()->GetY() - 60.f);
	CAttachActor* piece = First(belt);
	ASSERT_NE(piece, nullptr);
	piece->SetPosition(Hero()->GetX(), Hero()->GetY() - 20.f, 0.f);
	// Queued before the frame, so the piece has been struck by the time its touch could hurt the
	// hero it overlaps.
	if (struck)
		piece->AddAttacker(Hero(), 100, WP_WHIP);
	Frame();
	EXPECT_EQ((piece->m_nFlags & 2) != 0, struck) << "drawn upside down";
	EXPECT_EQ(Taken() > 0, !struck);
	if (struck)
	{
		// Just the size of the sideways speed is checked, not which way the piece flies.
		EXPECT_FLOAT_EQ(std::abs(piece->GetV().X), belt->Tuning().stuffBrokenVelocityX);
		// The same object dropped again is upright.
		piece->Activate();
		EXPECT_EQ(piece->m_nFlags & 2, 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Hit, ConveyBeltStruckTest, ::testing::Values(false, true));

struct RecycleCase
{
	// With 0 the depth is no bar for a piece near the camera's bottom edge, and that edge alone
	// decides.
	float inactiveY;
	// Relative to the camera's bottom edge when inactiveY is 0, else absolute.
	float y;
	bool recycled;
};

class ConveyBeltRecycleTest : public ConveyBeltTest, public ::testing::WithParamInterface<RecycleCase>
{
};

TEST_P(ConveyBeltRecycleTest, APieceIsRecycledOnlyBelowBothTheCameraAndItsDepth)
{
	const RecycleCase c = GetParam();
	const std::string lua = "local t = conveybelt_property() function conveybelt_property() "
	                        "t.STUFF_INACTIVE_POS_Y = " +
	                        std::to_string(c.inactiveY) + " return t end";
	CConveyBelt* belt = StartWithBelt(lua.c_str());
	CAttachActor* piece = First(belt);
	ASSERT_NE(piece, nullptr);
	const float y = c.inactiveY == 0.f ? level->GetCameraRect().LowerRightCorner.Y + c.y : c.y;
	// Far to the side of the hero, so that neither a touch nor a hit plays a part, just the
	// height.
	piece->SetPosition(5000.f, y, 0.f);
	Frame();
	const auto& live = belt->GetActiveStuff();
	EXPECT_EQ(std::find(live.begin(), live.end(), piece) == live.end(), c.recycled) << "y " << y;
	if (c.recycled)
	{
		EXPECT_EQ(belt->GetAttachActor(), piece) << "the next drop reuses it";
	}
}

INSTANTIATE_TEST_SUITE_P(Depths, ConveyBeltRecycleTest,
                         ::testing::Values(RecycleCase{1800.f, 1900.f, true},
                                           RecycleCase{1800.f, 1700.f, false}, RecycleCase{0.f, -40.f, false},
                                           RecycleCase{0.f, 40.f, true}));

struct IntervalCase
{
	// Lua assignments to the tuning table t; an empty string keeps the tuning as it is.
	const char* keys;
	unsigned interval;
};

class ConveyBeltIntervalTest : public ConveyBeltTest, public ::testing::WithParamInterface<IntervalCase>
{
};

TEST_P(ConveyBeltIntervalTest, TheDropIntervalComesFromTheRollAndSurvivesBadTuning)
{
	const std::string lua = std::string("local t = conveybelt_property() function conveybelt_property() ") +
	                        GetParam().keys + " return t end";
	CConveyBelt* belt = StartWithBelt(lua.c_str());
	EXPECT_EQ(belt->GetSpawnInterval(), GetParam().interval);
	EXPECT_GT(belt->GetRollSpeed(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Tuning, ConveyBeltIntervalTest,
    ::testing::Values(IntervalCase{"", 3200u}, IntervalCase{"t.SLICE_HEIGHT = 32.9", 3200u},
                      IntervalCase{"t.ROLL_SPEED = 0", 3200u}, IntervalCase{"t.ROLL_SPEED = -50", 3200u},
                      IntervalCase{"t.SLICE_HEIGHT = 0.5", 3200u}, IntervalCase{"t.ROLL_SPEED = 200", 1600u},
                      IntervalCase{"t.ROLL_SPEED = 100000", 16u},
                      IntervalCase{"t.STUFF_INTERVAL_SLICE_NUM = -5", 16u}));

TEST_F(ConveyBeltTest, AOneFrameBankAndAnEmptyRangeDropAtTheRangeStartWithFrameZero)
{
	m_beltFrames = 1;
	CConveyBelt* belt = StartWithBelt("local t = conveybelt_property() function conveybelt_property() "
	                                  "t.BELT_WIDTH = -10 t.INCLINE_RATE = 0 "
	                                  "return t end");
	ASSERT_NE(belt, nullptr);
	float left = 0.f, right = 0.f;
	belt->GetRange(left, right);
	// The negative width must really turn the range round, or the checks below would not cover the
	// empty case.
	ASSERT_LT(right, left);
	for (int i = 0; i < 3; ++i)
	{
		CAttachActor* piece = belt->GetAttachActor();
		// Entering the initial state by hand places the piece without waiting for the drop timer.
		// With one frame in the bank, 0 is the sole valid index.
		piece->ChangeState(CConveyStuffInitState::GetSingletonPtr());
		EXPECT_EQ(piece->m_nFrameID, 0);
		EXPECT_FLOAT_EQ(piece->GetX(), left);
		belt->PutAttachActorToPool(piece);
	}
}

TEST_F(ConveyBeltTest, ReleaseTakesTheLivePiecesOutOfThePhysicsWorld)
{
	CConveyBelt* belt = StartWithBelt();
	// A copy, since the belt's own list is emptied by the release while the pieces are still
	// looked at afterwards.
	const std::vector<CAttachActor*> live(belt->GetActiveStuff().begin(), belt->GetActiveStuff().end());
	ASSERT_FALSE(live.empty());
	// Without a body beforehand, the null checks after the release would prove nothing.
	ASSERT_NE(live.front()->GetBody(), nullptr);
	belt->Release();
	for (CAttachActor* piece : live)
		EXPECT_EQ(piece->GetBody(), nullptr);
	// A released belt must not drop again either, though a fresh one drops at its first update.
	Frames(2);
	EXPECT_TRUE(belt->GetActiveStuff().empty());
}
