// The hero riding a vehicle: a test vehicle sends the invitation, let-go and
// crash messages the submarine, the big rat, the iron cage and the puppy's
// monster send, and keeps what the hero answers it.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/CWormSubStateMachine.h"
#include "AI/Hero/CWormVehicle.h"
#include "Game/Camera/Camera.h"
#include "generated/SoundIds.h"

#include <deque>

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;

// Stands in for whichever vehicle its tag names. It has no behaviour of its own: a test moves it,
// sends messages in its name and reads back what the hero sent to it.
class TestVehicle final : public CActor, public CWormVehicle
{
public:
	explicit TestVehicle(RQ_MESSAGE_TAG tag) { m_Type = tag; }
	// Kept by value in order of arrival, so a test can count the answers and look into them after
	// the frame that sent them.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { answers.push_back(msg); }
	bool IsAvailable() const override { return available; }

	std::vector<RQ_MESSAGE_PACK> answers;
	// Must be set before the invitation goes out; when false, an invitation he would otherwise
	// take leaves him in the air.
	bool available = true;
};

// Keeps the earlier wormcfg01 in a local and calls it first, so just these two offsets differ from
// the usual tuning. In spite of their names they place him on the big rat as well.
const char* const kStandOffsetTuning = R"(
local withoutOffset = wormcfg01
function wormcfg01()
	local t = withoutOffset()
	t.WORM_SUBMARINE_STAND_OFFSET_X = 12
	t.WORM_SUBMARINE_STAND_OFFSET_Y = -40
	return t
end
)";

// Drives the hero by messages alone: Send hands him one, and the following Frame is where its
// effect is checked. A test that skips the Frame would look at his state too early.
class CWormVehicleTest : public HeroLevelTest
{
protected:
	// Vehicles outlive every level of the test: a hero still riding one when
	// the next level is built leaves it then.
	TestVehicle& NewVehicle(RQ_MESSAGE_TAG tag) { return vehicles.emplace_back(tag); }
	// A deque, because adding at its end leaves references to the earlier vehicles valid. Tests
	// hold a TestVehicle& while they make another one, and the hero keeps a pointer to the one he
	// rides.
	std::deque<TestVehicle> vehicles;
	void Send(TestVehicle& from, int kind, int param = 0)
	{
		// The sender goes along with the tag, since two vehicles can share a tag: the hero links
		// himself to this very object and tells it apart from another of its kind.
		RQ_MESSAGE_PACK msg{from.GetType(), kind, param, 0, &from};
		hero->ReceiveMsg(msg);
	}
	// In the air above the floor, rising (vy < 0) or falling.
	void Airborne(float vy)
	{
		// High enough that the frame after it cannot land him: at 300 px/s he falls about 5 px in
		// 16 ms.
		hero->SetPosition(hero->GetX(), kFloorY - 300.f);
		hero->ChangeState(CWormStateJump::GetSingletonPtr());
		// Set after the state change, so that the speed under test is the last one written,
		// whatever entering the jump does to it.
		hero->SetV(0.f, vy);
	}
	// Invited in the air, he gets on.
	void Board(TestVehicle& vehicle)
	{
		// Falling, not rising, because the big rat refuses a rising hero; falling suits each of
		// the vehicles used here.
		Airborne(300.f);
		Send(vehicle, CWormVehicle::kInvite);
		Frame();
		ASSERT_TRUE(Riding());
	}
	// States are shared singletons, so comparing the pointer is enough. It stays true during an
	// action in the cage, which runs in the sub machine and not as his own state.
	bool Riding() const { return hero->m_pCurrentState == CWormStateStandOnVehicle::GetSingletonPtr(); }
};
} // namespace

TEST_F(CWormVehicleTest, HeGetsOnOnlyWhereTheVehicleTakesHim)
{
	// The submarine takes him rising or falling, the rat only falling, and neither takes him when
	// it is not available. A standing hero is not lifted into the submarine.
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
		TestVehicle& vehicle = NewVehicle(c.tag);
		vehicle.SetPosition(hero->GetX() + 50.f, kFloorY - 100.f);
		vehicle.available = c.available;
		if (c.inTheAir)
			Airborne(c.vy);
		Send(vehicle, CWormVehicle::kInvite);
		Frame();
		ASSERT_EQ(Riding(), c.boards);
		if (!c.boards)
		{
			// A refusal is silent: the vehicle gets no answer and no link is left behind, so
			// nothing has to be undone later.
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
		// Boarding takes away both his vulnerability and his collision here, so leaving has to
		// give them back; the let-go test checks the collision.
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
		TestVehicle& vehicle = NewVehicle(tag);
		vehicle.SetPosition(hero->GetX(), kFloorY - 200.f);
		Board(vehicle);
		for (int i = 1; i <= 20; ++i)
		{
			// Gravity, his keys and the ground do not move him off it.
			vehicle.SetPosition(vehicle.GetX() + 7.f, vehicle.GetY() - 3.f);
			// Pressed on the fifth frame and held to the last, so a jump would show up as a lost
			// ride or a wrong position in one of the sixteen frames.
			if (i == 5)
				Press(PAD_KEY_JUMP);
			Frame();
			ASSERT_TRUE(Riding());
			// He follows in the same frame, without lagging a step behind. With the vehicle
			// starting at x 300, the first step takes it to 307 and him to 319.
			EXPECT_FLOAT_EQ(hero->GetX(), vehicle.GetX() + 12.f);
			EXPECT_FLOAT_EQ(hero->GetY(), vehicle.GetY() - 40.f);
		}
		Lift(PAD_KEY_JUMP);
		// No rebirth point while riding the submarine or the rat.
		MAINPLAYER_REBIRTH_POINT point{};
		EXPECT_EQ(hero->CreateRebirthPointData(&point, false), nullptr);
	}
}

TEST_F(CWormVehicleTest, OnTheSubmarineTheSideKeysTurnHimAndItsCrashShowsHimStruck)
{
	StartLevel();
	TestVehicle& sub = NewVehicle(RQ_MESSAGE_TAG_SUBMARINE);
	// Same tag as the first, so only the sender can tell him which submarine has crashed.
	TestVehicle& other = NewVehicle(RQ_MESSAGE_TAG_SUBMARINE);
	sub.SetPosition(hero->GetX(), kFloorY - 200.f);
	Board(sub);
	// Both directions are tried in turn, so at least one press has to turn him, whichever way he
	// faced on boarding.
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
	EXPECT_NE(hero->m_nAnim, BaxAllAnim::hurt);
	Send(sub, CWormVehicle::kCrash, 1);
	Frame();
	EXPECT_TRUE(hero->m_bVisible) << "seen in the cracking hull";
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::hurt);
	// A crash changes his pose but does not end the ride; that takes a kLeave message.
	EXPECT_TRUE(Riding());
}

TEST_F(CWormVehicleTest, LetGoHeStandsOrGoesDownWithTheSubmarine)
{
	// For the submarine the parameter of kLeave decides the outcome: 0 stands him on his feet, 2
	// and 3 kill him.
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
		TestVehicle& vehicle = NewVehicle(c.tag);
		// At floor height, so that a hero who is let go can be standing after a single frame
		// instead of falling first.
		vehicle.SetPosition(hero->GetX(), kFloorY);
		Board(vehicle);
		Frame();
		TestVehicle& monster = NewVehicle(RQ_MESSAGE_TAG_RED_MONSTER);
		if (c.grabbed)
			Send(monster, 0x400);
		// Grab and let-go both reach him before the same frame. The grab has to win, and the
		// let-go must not clear the link, which by then belongs to the monster.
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

TEST_F(CWormVehicleTest, ThePuppysMonsterCarriesHimHiddenFromEveryStateOnHisFeetOrInTheAir)
{
	// Hanging is the one state in this table that turns the invitation down; the others cover both
	// the ground and the air.
	const struct
	{
		const char* name;
		CState* from;
		// Held so that the state goes on (-1 none).
		int key;
		bool takes;
	} cases[] = {
	    {"standing", CWormStateWait::GetSingletonPtr(), -1, true},
	    {"running", CWormStateRun::GetSingletonPtr(), PAD_KEY_RIGHT, true},
	    {"crouching", CWormStateSquat::GetSingletonPtr(), PAD_KEY_DOWN, true},
	    {"whipping", CWormStateWhip::GetSingletonPtr(), -1, true},
	    {"shooting", CWormStateShoot::GetSingletonPtr(), PAD_KEY_SHOOT, true},
	    {"jumping", CWormStateJump::GetSingletonPtr(), -1, true},
	    {"air whip", CWormStateJumpAttack::GetSingletonPtr(), -1, true},
	    {"hanging", CWormStateHang::GetSingletonPtr(), -1, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		TestVehicle& puppy = NewVehicle(RQ_MESSAGE_TAG_DOVO);
		puppy.SetPosition(hero->GetX() + 30.f, kFloorY - 60.f);
		if (c.key >= 0)
			Press(c.key);
		// Forced after the key is down, so the state already finds its key held on its first frame
		// and does not end before the invitation is handled.
		hero->ChangeState(c.from);
		const int hp = hero->GetHP();
		Send(puppy, CWormVehicle::kInvite, 70);
		Frame();
		if (c.key >= 0)
			Lift(c.key);
		ASSERT_EQ(Riding(), c.takes);
		if (!c.takes)
			continue;
		ASSERT_EQ(puppy.answers.size(), 1u);
		EXPECT_EQ(puppy.answers[0].nTag, RQ_MESSAGE_TAG_WORM);
		EXPECT_EQ(puppy.answers[0].nKind, CWormVehicle::kInvite);
		EXPECT_FALSE(hero->m_bVisible);
		EXPECT_FALSE(CWormTestPeer::CollisionEnabled(*hero));
		EXPECT_STREQ(hero->GetLastLevelSound(), SoundId::WOAHNELI);
		// The bite is the invitation's damage, without a cry.
		Frames(20);
		// Pending damage flows at 8 points a frame, so 70 is used up in nine frames (eight of 8,
		// one of 6) and the twenty frames leave room to show that no more follows.
		EXPECT_EQ(hp - hero->GetHP(), 70);
		for (int i = 0; i < 10; ++i)
		{
			puppy.SetPosition(puppy.GetX() - 11.f, puppy.GetY() - 5.f);
			Frame();
			ASSERT_TRUE(Riding());
			// Inside the puppy he sits exactly on its point, with no offset, unlike in the cage,
			// where he stands 20 px above it.
			EXPECT_FLOAT_EQ(hero->GetX(), puppy.GetX());
			EXPECT_FLOAT_EQ(hero->GetY(), puppy.GetY());
		}
		MAINPLAYER_REBIRTH_POINT point{};
		EXPECT_EQ(hero->CreateRebirthPointData(&point, false), nullptr);
	}
}

TEST_F(CWormVehicleTest, SpatOutHeFallsBehindAndBelowThePuppy)
{
	StartLevel();
	TestVehicle& puppy = NewVehicle(RQ_MESSAGE_TAG_DOVO);
	// Far and high enough to leave him in the air: with the puppy at x 700 and 300 px up, he comes
	// out at x 500, still 200 px above the floor.
	puppy.SetPosition(hero->GetX() + 400.f, kFloorY - 300.f);
	Send(puppy, CWormVehicle::kInvite, 10);
	Frame();
	ASSERT_TRUE(Riding());
	Send(puppy, CWormVehicle::kLeave);
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	EXPECT_EQ(hero->m_pLinkActor, nullptr);
	EXPECT_TRUE(hero->m_bVisible);
	EXPECT_TRUE(CWormTestPeer::CollisionEnabled(*hero));
	// Placed, then one frame of his fall.
	EXPECT_NEAR(hero->GetX(), puppy.GetX() - 200.f, 1.f);
	// One frame from rest gives 48 px/s and moves him less than 1 px, well within the 5 px
	// allowed.
	EXPECT_NEAR(hero->GetY(), puppy.GetY() + 100.f, 5.f);
	EXPECT_GE(hero->GetV().Y, 0.f);
}

TEST_F(CWormVehicleTest, TheCageAndTheSubmarineTakeHimMovingOrInTheAir)
{
	// What counts is the state he is in when the invitation comes: run and jump look for these
	// vehicles, while the standing state answers neither cage nor submarine.
	const struct
	{
		const char* name;
		RQ_MESSAGE_TAG tag;
		CState* from;
		bool rides;
	} cases[] = {
	    {"iron cage, running", RQ_MESSAGE_TAG_IRON_CAGE, CWormStateRun::GetSingletonPtr(), true},
	    {"iron cage, jumping", RQ_MESSAGE_TAG_IRON_CAGE, CWormStateJump::GetSingletonPtr(), true},
	    // Standing has no vehicle check but the puppy's: he steps in moving.
	    {"iron cage, standing", RQ_MESSAGE_TAG_IRON_CAGE, CWormStateWait::GetSingletonPtr(), false},
	    // Walked into, the submarine is boarded, never walked through.
	    {"submarine, running", RQ_MESSAGE_TAG_SUBMARINE, CWormStateRun::GetSingletonPtr(), true},
	    {"submarine, standing", RQ_MESSAGE_TAG_SUBMARINE, CWormStateWait::GetSingletonPtr(), false},
	    {"puppy, running", RQ_MESSAGE_TAG_DOVO, CWormStateRun::GetSingletonPtr(), true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		TestVehicle& vehicle = NewVehicle(c.tag);
		vehicle.SetPosition(hero->GetX(), kFloorY);
		if (c.from == CWormStateRun::GetSingletonPtr())
			Press(PAD_KEY_RIGHT);
		// Airborne makes the state change itself and adds height and speed; the other states are
		// entered where he stands.
		if (c.from == CWormStateJump::GetSingletonPtr())
			Airborne(300.f);
		else
			hero->ChangeState(c.from);
		Send(vehicle, CWormVehicle::kInvite);
		Frame();
		Lift(PAD_KEY_RIGHT);
		EXPECT_EQ(Riding(), c.rides);
	}
}

TEST_F(CWormVehicleTest, InTheCageHeStandsAboveItsPointAndShootsWhipsCrouchesAndIsHurtThere)
{
	// In the cage two state machines are at work: his own stays in the ride while the sub machine
	// runs the action. So the action column is compared with the sub machine's current state, and
	// the animation with the hero's.
	const struct
	{
		const char* name;
		int key;
		bool hit;
		CState* action;
		int anim;
	} cases[] = {
	    {"shoot", PAD_KEY_SHOOT, false, CWormStateShoot::GetSingletonPtr(), BaxAllAnim::shoot_forward},
	    {"whip", PAD_KEY_WHIP, false, CWormStateWhip::GetSingletonPtr(), BaxAllAnim::whip_start},
	    {"crouch", PAD_KEY_DOWN, false, CWormStateSquat::GetSingletonPtr(), BaxAllAnim::crouch},
	    {"hurt", -1, true, CWormStateHurt::GetSingletonPtr(), BaxAllAnim::hurt},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		TestVehicle& cage = NewVehicle(RQ_MESSAGE_TAG_IRON_CAGE);
		cage.SetPosition(hero->GetX() + 20.f, kFloorY - 150.f);
		Board(cage);
		// The cage keeps his blinking and his contacts, and his rebirth point.
		EXPECT_TRUE(hero->m_bVisible);
		EXPECT_TRUE(CWormTestPeer::CollisionEnabled(*hero));
		ASSERT_NE(CWormTestPeer::SubMachine(*hero), nullptr);
		// The downcast holds because Board has just made sure that he is in the riding state,
		// which is a CWormState.
		EXPECT_TRUE(static_cast<CWormState*>(hero->m_pCurrentState)->CanCreateCheckPoint(hero));
		if (c.key >= 0)
			Press(c.key);
		if (c.hit)
		{
			// The fixture's target serves as the attacker, retagged, so that the hit comes from a
			// real actor of the level.
			CActor* enemy = Actors(herotest::kTarget).at(0);
			enemy->m_Type = RQ_MESSAGE_TAG_CHUNK;
			hero->AddAttacker(enemy, 30, 6);
		}
		Frame();
		EXPECT_TRUE(Riding()) << "his own state stays the ride";
		EXPECT_EQ(CWormTestPeer::SubMachine(*hero)->Current(), c.action);
		EXPECT_EQ(hero->m_nAnim, c.anim);
		EXPECT_FLOAT_EQ(hero->GetX(), cage.GetX());
		EXPECT_FLOAT_EQ(hero->GetY(), cage.GetY() - 20.f);
		if (c.key >= 0)
			Lift(c.key);
		// The action plays out and he stands in the riding pose again.
		for (int i = 0; i < 60 && CWormTestPeer::SubMachine(*hero)->Current(); ++i)
			Frame();
		// The loop also stops after 60 frames, so this tells an action that ended from one that
		// got stuck. A null current state means that he just rides.
		EXPECT_EQ(CWormTestPeer::SubMachine(*hero)->Current(), nullptr);
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::wait);
		EXPECT_TRUE(Riding());
		// Let go at the journey's end, he stands.
		Send(cage, CWormVehicle::kLeave);
		Frame();
		EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
		EXPECT_EQ(CWormTestPeer::SubMachine(*hero), nullptr);
	}
}

TEST_F(CWormVehicleTest, ARideEndingMidActionDropsTheActionWithoutItsEnd)
{
	StartLevel();
	TestVehicle& cage = NewVehicle(RQ_MESSAGE_TAG_IRON_CAGE);
	cage.SetPosition(hero->GetX(), kFloorY - 150.f);
	Board(cage);
	Press(PAD_KEY_SHOOT);
	Frame();
	// Makes sure the shot is under way when the let-go arrives; otherwise the test would pass
	// without cutting anything short.
	ASSERT_EQ(CWormTestPeer::SubMachine(*hero)->Current(), CWormStateShoot::GetSingletonPtr());
	Send(cage, CWormVehicle::kLeave);
	Frame();
	// Released only after the let-go frame, so it is the end of the ride, not the key, that stops
	// the shot.
	Lift(PAD_KEY_SHOOT);
	EXPECT_FALSE(Riding());
	EXPECT_EQ(CWormTestPeer::SubMachine(*hero), nullptr);
	EXPECT_EQ(hero->m_pLinkActor, nullptr);
}

TEST_F(CWormVehicleTest, TheCameraKnowsWhileHeRidesTheSubmarineOrTheCage)
{
	// The camera is told about the submarine and the cage only. On the rat and in the puppy he
	// still counts as on foot, although he is riding.
	const struct
	{
		RQ_MESSAGE_TAG tag;
		bool onFootWhileRiding;
	} cases[] = {
	    {RQ_MESSAGE_TAG_SUBMARINE, false},
	    {RQ_MESSAGE_TAG_IRON_CAGE, false},
	    {RQ_MESSAGE_TAG_BIG_MOUSE, true},
	    {RQ_MESSAGE_TAG_DOVO, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.tag);
		StartLevel();
		// Fetched anew in each case, after StartLevel has built the level it belongs to.
		Camera* camera = level->GetLevelCamera();
		ASSERT_NE(camera, nullptr);
		EXPECT_TRUE(camera->IsHeroOnFoot());
		TestVehicle& vehicle = NewVehicle(c.tag);
		vehicle.SetPosition(hero->GetX(), kFloorY - 200.f);
		Board(vehicle);
		EXPECT_EQ(camera->IsHeroOnFoot(), c.onFootWhileRiding);
		Send(vehicle, CWormVehicle::kLeave);
		Frame();
		EXPECT_FALSE(Riding());
		// Checked for all four, so a ride that never changed the flag must not upset it on leaving
		// either.
		EXPECT_TRUE(camera->IsHeroOnFoot());
	}
}
