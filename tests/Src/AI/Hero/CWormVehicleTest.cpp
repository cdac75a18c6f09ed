// The hero riding a vehicle: a test vehicle sends the invitation, let-go and
// crash messages the submarine and the big rat send, and keeps what the hero
// answers it.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormVehicle.h"

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;

class TestVehicle final : public CActor, public CWormVehicle
{
public:
	explicit TestVehicle(RQ_MESSAGE_TAG tag) { m_Type = tag; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { answers.push_back(msg); }
	bool IsAvailable() const override { return available; }

	std::vector<RQ_MESSAGE_PACK> answers;
	bool available = true;
};

const char* const kStandOffsetTuning = R"(
local withoutOffset = wormcfg01
function wormcfg01()
	local t = withoutOffset()
	t.WORM_SUBMARINE_STAND_OFFSET_X = 12
	t.WORM_SUBMARINE_STAND_OFFSET_Y = -40
	return t
end
)";

class CWormVehicleTest : public HeroLevelTest
{
protected:
	void Send(TestVehicle& from, int kind, int param = 0)
	{
		RQ_MESSAGE_PACK msg{from.GetType(), kind, param, 0, &from};
		hero->ReceiveMsg(msg);
	}
	// In the air above the floor, rising (vy < 0) or falling.
	void Airborne(float vy)
	{
		hero->SetPosition(hero->GetX(), kFloorY - 300.f);
		hero->ChangeState(CWormStateJump::GetSingletonPtr());
		hero->SetV(0.f, vy);
	}
	// Invited in the air, he gets on.
	void Board(TestVehicle& vehicle)
	{
		Airborne(300.f);
		Send(vehicle, CWormVehicle::kInvite);
		Frame();
		ASSERT_TRUE(Riding());
	}
	bool Riding() const { return hero->m_pCurrentState == CWormStateStandOnVehicle::GetSingletonPtr(); }
};
} // namespace

TEST_F(CWormVehicleTest, HeGetsOnOnlyWhereTheVehicleTakesHim)
{
	const struct
	{
		const char* name;
		RQ_MESSAGE_TAG tag;
		bool inTheAir;
		float vy;
		bool available;
		bool boards;
	} cases[] = {
	    {"submarine, rising", RQ_MESSAGE_TAG_SUBMARINE, true, -300.f, true, true},
	    {"submarine, falling", RQ_MESSAGE_TAG_SUBMARINE, true, 300.f, true, true},
	    {"submarine not available", RQ_MESSAGE_TAG_SUBMARINE, true, 300.f, false, false},
	    {"submarine, standing", RQ_MESSAGE_TAG_SUBMARINE, false, 0.f, true, false},
	    {"big rat, falling", RQ_MESSAGE_TAG_BIG_MOUSE, true, 300.f, true, true},
	    {"big rat, rising", RQ_MESSAGE_TAG_BIG_MOUSE, true, -300.f, true, false},
	    {"big rat not available", RQ_MESSAGE_TAG_BIG_MOUSE, true, 300.f, false, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		TestVehicle vehicle(c.tag);
		vehicle.SetPosition(hero->GetX() + 50.f, kFloorY - 100.f);
		vehicle.available = c.available;
		if (c.inTheAir)
			Airborne(c.vy);
		Send(vehicle, CWormVehicle::kInvite);
		Frame();
		ASSERT_EQ(Riding(), c.boards);
		if (!c.boards)
		{
			EXPECT_TRUE(vehicle.answers.empty());
			EXPECT_EQ(hero->m_pLinkActor, nullptr);
			continue;
		}
		// He tells the vehicle he is aboard, once.
		ASSERT_EQ(vehicle.answers.size(), 1u);
		EXPECT_EQ(vehicle.answers[0].nTag, RQ_MESSAGE_TAG_WORM);
		EXPECT_EQ(vehicle.answers[0].nKind, CWormVehicle::kInvite);
		EXPECT_EQ(vehicle.answers[0].pSender, hero);
		EXPECT_EQ(hero->m_pLinkActor, &vehicle);
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::wait);
		EXPECT_FALSE(CWormTestPeer::Vulnerable(*hero));
		EXPECT_FALSE(CWormTestPeer::CollisionEnabled(*hero));
		// The rat carries him out of sight.
		EXPECT_EQ(hero->m_bVisible, c.tag != RQ_MESSAGE_TAG_BIG_MOUSE);
	}
}

TEST_F(CWormVehicleTest, RidingHeStandsAtTheVehicleEveryFrame)
{
	for (RQ_MESSAGE_TAG tag : {RQ_MESSAGE_TAG_SUBMARINE, RQ_MESSAGE_TAG_BIG_MOUSE})
	{
		SCOPED_TRACE(tag);
		StartLevelTuned(kStandOffsetTuning);
		TestVehicle vehicle(tag);
		vehicle.SetPosition(hero->GetX(), kFloorY - 200.f);
		Board(vehicle);
		for (int i = 1; i <= 20; ++i)
		{
			// Gravity, his keys and the ground do not move him off it.
			vehicle.SetPosition(vehicle.GetX() + 7.f, vehicle.GetY() - 3.f);
			if (i == 5)
				Press(PAD_KEY_JUMP);
			Frame();
			ASSERT_TRUE(Riding());
			EXPECT_FLOAT_EQ(hero->GetX(), vehicle.GetX() + 12.f);
			EXPECT_FLOAT_EQ(hero->GetY(), vehicle.GetY() - 40.f);
		}
		Lift(PAD_KEY_JUMP);
		// No rebirth point while riding the submarine or the rat.
		MAINPLAYER_REBIRTH_POINT point{};
		EXPECT_EQ(hero->CreateRebirthPointData(&point, false), nullptr);
	}
}

TEST_F(CWormVehicleTest, OnTheSubmarineTheSideKeysTurnHimAndItsCrashHidesHim)
{
	StartLevel();
	TestVehicle sub(RQ_MESSAGE_TAG_SUBMARINE);
	TestVehicle other(RQ_MESSAGE_TAG_SUBMARINE);
	sub.SetPosition(hero->GetX(), kFloorY - 200.f);
	Board(sub);
	Press(PAD_KEY_LEFT);
	Frame();
	EXPECT_FALSE(hero->IsFace2Right());
	Lift(PAD_KEY_LEFT);
	Press(PAD_KEY_RIGHT);
	Frame();
	EXPECT_TRUE(hero->IsFace2Right());
	Lift(PAD_KEY_RIGHT);
	// Another submarine's crash is not his.
	Send(other, CWormVehicle::kCrash, 1);
	Frame();
	EXPECT_TRUE(hero->m_bVisible);
	Send(sub, CWormVehicle::kCrash, 1);
	Frame();
	EXPECT_FALSE(hero->m_bVisible);
	EXPECT_TRUE(Riding());
}

TEST_F(CWormVehicleTest, LetGoHeStandsOrGoesDownWithTheSubmarine)
{
	const struct
	{
		const char* name;
		RQ_MESSAGE_TAG tag;
		int param;
		bool dies;
		// The red monster grabs him as the rat lets him go.
		bool grabbed;
	} cases[] = {
	    {"submarine, normal exit", RQ_MESSAGE_TAG_SUBMARINE, 0, false, false},
	    {"submarine out of time", RQ_MESSAGE_TAG_SUBMARINE, 2, true, false},
	    {"submarine destroyed", RQ_MESSAGE_TAG_SUBMARINE, 3, true, false},
	    {"big rat", RQ_MESSAGE_TAG_BIG_MOUSE, 0, false, false},
	    {"big rat, into the red monster's grab", RQ_MESSAGE_TAG_BIG_MOUSE, 0, false, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		TestVehicle vehicle(c.tag);
		vehicle.SetPosition(hero->GetX(), kFloorY);
		Board(vehicle);
		Frame();
		TestVehicle monster(RQ_MESSAGE_TAG_RED_MONSTER);
		if (c.grabbed)
			Send(monster, 0x400);
		Send(vehicle, CWormVehicle::kLeave, c.param);
		Frame();
		if (c.grabbed)
		{
			EXPECT_EQ(hero->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr());
			EXPECT_EQ(hero->m_pLinkActor, &monster);
			continue;
		}
		// The level takes a dead hero out at once.
		if (c.dies)
			EXPECT_TRUE(hero->m_pCurrentState == CWormStateDead::GetSingletonPtr() ||
			            hero->m_pPreviousState == CWormStateDead::GetSingletonPtr());
		else
			EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
		EXPECT_EQ(hero->m_pLinkActor, nullptr);
		EXPECT_TRUE(hero->m_bVisible || c.dies);
		EXPECT_TRUE(CWormTestPeer::CollisionEnabled(*hero));
	}
}
