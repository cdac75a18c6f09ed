/*
 * Checks attach actors and the pool that hands them out, on a level with three ground squares told
 * apart by category and damage mark. Most tests take an actor from the pool, give it a collision
 * type, bounce factor and velocity, then pass a hand-made contact straight to its collision check.
 * Others run the clock, the actor and the physics world in that order, so that movement comes
 * before contacts. The pool is a singleton and is dropped after each test, while the physics world
 * its actors belong to still exists.
 */
#include "../Effects/EffectTestEnv.h"
#include "AI/Effects/BulletShell.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Hero/WeaponInfo.h"
#include "ActorTestEnv.h"
#include "BankFixture.h"
#include "Common/ConfigValue.h"
#include "Common/Math.h"
#include "Common/UniqueTimer.h"

#include <cmath>

using qm_test::ActorTestEnv;
using qm_test::Square;

namespace
{
// An enemy hit costs the attack's base times enemy_multiple, so crowattack gives 35 * 2 = 70, the
// damage the touch test expects. Both difficulty factors are 1 and leave it alone.
const char* kDamage = R"(
	function weapon_damage_table()
		return { damageparam = { easy = 1, normal = 1, enemy_multiple = 2 }, attackhero = { crowattack = 35 } }
	end
)";

class PlainHero : public CActor
{
public:
	PlainHero(float x, float y)
	{
		m_Type = RQ_MESSAGE_TAG_WORM;
		// Reaches 20 to each side, so an actor whose box reaches 5 overlaps the hero only while
		// their centres are less than 25 apart.
		m_colBox = zov::core::rect<int>(-20, -20, 20, 20);
		SetPosition(x, y);
	}
	// Takes enemy attacks as the heroes do.
	int GetEnemyAttackDamage(int attack) override { return CWeaponInfo::GetDamage(Level(), attack, this); }
};

// A pool on a level whose ground is a "Ground" square at (0, 1000), a
// "Solid" one at (2000, 1000) and a "Ground" one marked -100 at (4000, 1000).
class AttachActorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		PhysicsMap map;
		map.AddPolygon(0xFF, 0x2, 0, Square(0, 1000, 500));
		map.AddPolygon(0xFF, 0x10, 0, Square(2000, 1000, 500));
		map.AddPolygon(0xFF, 0x2, -100, Square(4000, 1000, 500));
		ASSERT_EQ(t.physics.Load(map), 1);
		// The shapes are recognised by category and damage rather than by their place in the list,
		// so the order in which the squares were added does not matter.
		for (b2Fixture* f = t.physics.physics()->GetGroundBody()->GetFixtureList(); f; f = f->GetNext())
		{
			// The damage word is compared as a signed 16-bit value; read as unsigned, -100 would
			// be 65436 and the marked square would pass for plain ground.
			const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(f));
			if (f->GetFilterData().categoryBits == 0x10)
				solid = f;
			else if (props && static_cast<std::int16_t>(props->damage) == -100)
				marked = f;
			else
				ground = f;
		}
		ASSERT_TRUE(ground && solid && marked);
	}
	// Runs before the fixture's members are destroyed, so the pool's actors go while the world
	// holding their bodies is still there.
	void TearDown() override { CAttachActorManager::DeleteSingleton(); }

	static CAttachActorManager* pool() { return CAttachActorManager::GetSingletonPtr(); }

	// A flying actor of the collision type at (100, 990).
	CAttachActor* Flying(int type, float factor, zov::core::vector2df v)
	{
		CAttachActor* a = pool()->CreateAttachActor(&t.level);
		a->Activate();
		a->SetPosition(100.f, 990.f);
		// The state is entered before the type, factor and velocity are set, so whatever entering
		// it writes cannot replace the values a case asks for.
		a->ChangeState(AttachActorStateInit::GetSingletonPtr());
		a->SetCollisionType(type);
		a->SetBounceFactor(factor);
		a->SetV(v);
		return a;
	}
	// Builds an overlap as the collision check reads it: the normal points from the other shape to
	// the actor and a negative separation is the depth. The default of -2 with normal (0, -1)
	// should lift the actor by 2, from 990 to 988.
	static b2ContactPoint Contact(b2Fixture* other, b2Vec2 towardActor, float separation = -2.f)
	{
		b2ContactPoint p;
		p.shape1 = other;
		p.normal = towardActor;
		p.separation = separation;
		return p;
	}

	ActorTestEnv t{kDamage};
	b2Fixture* ground = nullptr;
	b2Fixture* solid = nullptr;
	b2Fixture* marked = nullptr;
};
} // namespace

TEST_F(AttachActorTest, GroundContactsAnswerByCollisionType)
{
	// Makes (s, -s) a normal of length 1 at 45 degrees.
	const float s = std::sqrt(0.5f);
	struct Case
	{
		int type;
		zov::core::vector2df v;
		b2Vec2 n;
		// The velocity and acceleration expected after one contact, and how far the actor moved
		// from (100, 990).
		zov::core::vector2df newV, newA, push;
		// Whether the actor still answers ground contacts afterwards; the types that bounce once
		// or stop for good do not.
		bool armed;
	};
	// With factor 0.5, a fall of 400 comes back as -200, and type 3 differs from types 1 and 6
	// only in keeping its vx of 120. The push is the normal times the depth of 2, except for type
	// 8, which drops the sideways part: (0.6, -0.8) gives (0, -1.6). At rest type 8 also gets five
	// times the acceleration it gets when moving, 4800 against 960.
	const Case cases[] = {
	    {1, {120, 400}, {0, -1}, {0, -200}, {0, 2000}, {0, -2}, false},
	    {6, {120, 400}, {0, -1}, {0, -200}, {0, 2000}, {0, -2}, false},
	    {3, {120, 400}, {0, -1}, {120, -200}, {0, 2000}, {0, -2}, false},
	    {4, {100, 300}, {0, -1}, {250, -150}, {0, 0}, {0, -2}, true},
	    {2, {50, 100}, {1, 0}, {50, 100}, {0, 0}, {2, 0}, true},            // a wall: unchanged
	    {2, {50, 100}, {s, -s}, {50, 0}, {0, 0}, {0, -2 * s}, true},        // 45 degrees: vy only
	    {2, {50, 100}, {0.9f, -0.3f}, {0, 0}, {0, 0}, {1.8f, -0.6f}, true}, // steep: stops
	    {9, {100, 100}, {0, -1}, {100, 0}, {0, 0}, {0, -2}, true},
	    {5, {100, 100}, {0, -1}, {0, 0}, {0, 0}, {0, -2}, false},
	    {8, {0, 0}, {0.6f, -0.8f}, {0, 0}, {4800, 1440}, {0, -1.6f}, true}, // at rest: the strong push
	    {8, {10, 0}, {0.6f, -0.8f}, {10, 0}, {960, 288}, {0, -1.6f}, true},
	    {42, {10, 20}, {0, -1}, {10, 20}, {0, 0}, {0, -2}, true}, // no response, still pushed out
	};
	for (const Case& c : cases)
	{
		CAttachActor* a = Flying(c.type, 0.5f, c.v);
		const b2ContactPoint p = Contact(ground, c.n);
		a->CheckCollision(ground, &p);
		EXPECT_NEAR(a->GetV().X, c.newV.X, 1e-3f) << c.type;
		EXPECT_NEAR(a->GetV().Y, c.newV.Y, 1e-3f) << c.type;
		EXPECT_NEAR(a->GetA().X, c.newA.X, 1e-2f) << c.type;
		EXPECT_NEAR(a->GetA().Y, c.newA.Y, 1e-2f) << c.type;
		EXPECT_NEAR(a->GetX() - 100.f, c.push.X, 1e-4f) << c.type;
		EXPECT_NEAR(a->GetY() - 990.f, c.push.Y, 1e-4f) << c.type;
		EXPECT_EQ(a->RespondsToGround(), c.armed) << c.type;
		// Y grows downwards, so a normal with a negative y means ground below the actor. The wall
		// row, with normal (1, 0), must not count.
		EXPECT_EQ(a->WasHitFromAbove(), c.n.y < 0.f) << c.type;
		// Given back at once, so that the next case starts from a freshly handed out actor and not
		// from one this contact has disarmed.
		pool()->ReleaseAttachActor(a);
	}
}

TEST_F(AttachActorTest, ADisarmedActorAndContactsThatAreNotGroundAreIgnored)
{
	CAttachActor* a = Flying(1, 0.5f, {120, 400});
	b2ContactPoint p = Contact(ground, {0, -1});
	a->CheckCollision(ground, &p);
	// A second bounce would turn a vy of 5 into -2.5, so an unchanged velocity proves the contact
	// was ignored.
	a->SetV(5.f, 5.f);
	a->CheckCollision(ground, &p); // the bounce disarmed it
	EXPECT_EQ(a->GetV(), zov::core::vector2df(5.f, 5.f));

	// Lacking the ground bit, marked -100, another actor's shape, no separation.
	PlainHero other(0.f, 0.f);
	t.Place(other);
	// The shape compared below exists only once the actor has been added to the world, and its box
	// has to be set up before that.
	other.InitActorColBox();
	t.physics.physics()->AddActor(&other);
	for (b2Fixture* f : {solid, marked, other.m_pShape})
	{
		// Type 4 stays armed and turns (100, 300) into (250, -150) on real ground, so an unchanged
		// velocity can only mean that the shape was refused.
		CAttachActor* b = Flying(4, 0.5f, {100, 300});
		p = Contact(f, {0, -1});
		b->CheckCollision(f, &p);
		EXPECT_EQ(b->GetV(), zov::core::vector2df(100.f, 300.f));
		EXPECT_EQ(b->GetY(), 990.f);
	}
	CAttachActor* c = Flying(4, 0.5f, {100, 300});
	p = Contact(ground, {0, -1}, 0.f);
	c->CheckCollision(ground, &p);
	EXPECT_EQ(c->GetV(), zov::core::vector2df(100.f, 300.f));
	// The hero is a local, so it has to leave the world before it goes out of scope, or the world
	// would keep a body whose actor is gone.
	t.physics.physics()->RemoveActor(&other);
}

TEST_F(AttachActorTest, LandingRaisesSmokeExceptForTheRollingKinds)
{
	for (int type : {1, 2, 3, 4, 5, 8})
	{
		// The level's effect record is shared by all the turns of the loop, so the count below
		// needs an empty one.
		t.level.effects.clear();
		CAttachActor* a = Flying(type, 0.5f, {0, 400});
		a->SetA(0.f, 1000.f);
		const b2ContactPoint p = Contact(ground, {0, -1});
		a->CheckCollision(ground, &p);
		const bool smoke = type == 1 || type == 2;
		ASSERT_EQ(t.level.effects.size(), smoke ? 1u : 0u) << type;
		if (smoke)
		{
			EXPECT_EQ(t.level.effects[0].type, 2);
			// The smoke appears at 990 - 2 = 988, which shows that the actor is pushed out of the
			// ground before its position is used.
			EXPECT_EQ(t.level.effects[0].y, 988.f);
		}
	}
}

TEST_F(AttachActorTest, ARealFallLandsOnTheGroundAndBouncesOnce)
{
	CAttachActor* a = Flying(1, 0.5f, {0, 300});
	a->SetPosition(250.f, 900.f);
	a->InitActorColBox();
	t.physics.physics()->AddActor(a);
	// The bounce disarms type 1, which ends the loop. The limit of 60 ticks makes a missed landing
	// fail instead of running forever.
	for (int i = 0; i < 60 && a->RespondsToGround(); ++i)
	{
		t.physics.app->GetTimer()->Tick(16);
		a->Update();
		t.physics.physics()->Update();
	}
	EXPECT_FALSE(a->RespondsToGround());
	EXPECT_LT(a->GetV().Y, 0.f);
	EXPECT_EQ(a->GetA().Y, 2000.f);
	t.physics.physics()->RemoveActor(a);
}

TEST_F(AttachActorTest, ThePoolGrowsAndHandsReleasedActorsOutAgain)
{
	std::vector<CAttachActor*> taken;
	// One more than the 20 actors a fresh pool holds, so the last request has to make a new one.
	for (int i = 0; i < 21; ++i)
		taken.push_back(pool()->CreateAttachActor(&t.level));
	EXPECT_EQ(pool()->GetPool().size(), 21u);
	taken[5]->SetV(3.f, 3.f);
	pool()->ReleaseAttachActor(taken[5]);
	CAttachActor* again = pool()->CreateAttachActor(&t.level);
	// The other 20 are still in use, so the released actor is the only free one, and it must come
	// back with its old velocity cleared.
	EXPECT_EQ(again, taken[5]);
	EXPECT_EQ(again->GetV(), zov::core::vector2df(0.f, 0.f));
	EXPECT_EQ(pool()->GetPool().size(), 21u);

	// Active lists hold the in-use and active ones only.
	taken[1]->Activate();
	taken[2]->Activate();
	pool()->ReleaseAttachActor(taken[2]);
	// The actor released while active is left out, and so are those in use that were never
	// activated.
	EXPECT_EQ(pool()->GetActiveAttachActorList(), std::vector<CAttachActor*>{taken[1]});

	// Pointers from elsewhere and null are ignored.
	CAttachActor stranger(nullptr, 0.5f);
	t.Place(stranger);
	// Marked as in use so that a release which did not check where the pointer came from would
	// show by clearing the mark.
	stranger.SetInUse(true);
	pool()->ReleaseAttachActor(&stranger);
	pool()->ReleaseAttachActor(nullptr);
	EXPECT_TRUE(stranger.IsInUse());
}

TEST_F(AttachActorTest, AnActorHandedOutAgainForgetsTheClockOfAnEarlierApplication)
{
	// The pool outlives the application that first used it (a level bench
	// repeats, tests start the game afresh): pieces that kept the old clock
	// stood still and piled up.
	CAttachActor* a = pool()->CreateAttachActor(&t.level);
	UniqueTimer closed;
	a->m_pTimer = &closed;
	pool()->ReleaseAttachActor(a);
	CAttachActor* again = pool()->CreateAttachActor(&t.level);
	ASSERT_EQ(again, a);
	EXPECT_NE(again->m_pTimer, &closed);
	CAttachActor* clone = again->Clone();
	EXPECT_NE(clone->m_pTimer, &closed);
}

TEST_F(AttachActorTest, ClonesShareNothingOwnedAndMakeTheirOwnBodies)
{
	CAttachActor* source = Flying(4, 0.25f, {7, 8});
	source->InitActorColBox();
	source->m_pShapeDef->radius = 9.f;
	t.physics.physics()->AddActor(source);
	ASSERT_NE(source->m_pBody, nullptr);
	// The source takes one of the 20 pooled actors and the first 19 clones the rest, so the last
	// six make the pool grow to 26. Reused and new actors thus both pass the checks below.
	for (int i = 0; i < 25; ++i) // the last clones are new actors
	{
		CAttachActor* clone = source->Clone();
		ASSERT_NE(clone, source);
		EXPECT_TRUE(clone->IsInUse());
		EXPECT_EQ(clone->GetCollisionType(), 4);
		EXPECT_EQ(clone->GetV(), zov::core::vector2df(7.f, 8.f));
		// A clone must start without a body: sharing the source's would let removing one actor
		// destroy the body the other still uses.
		EXPECT_EQ(clone->m_pBody, nullptr);
		EXPECT_EQ(clone->m_pShape, nullptr);
		ASSERT_NE(clone->m_pShapeDef, nullptr);
		EXPECT_NE(clone->m_pShapeDef, source->m_pShapeDef);
		EXPECT_NE(clone->m_pSoundManager, source->m_pSoundManager);
		// A copied owner would make the clone's shape name the source as its actor.
		EXPECT_EQ(clone->m_ShapeProperties.owner, clone);
		t.physics.physics()->AddActor(clone);
		EXPECT_NE(clone->m_pBody, source->m_pBody);
	}
	EXPECT_EQ(pool()->GetPool().size(), 26u);
	t.physics.physics()->RemoveActor(source);
}

TEST_F(AttachActorTest, AResetLeavesTheWorldWithoutItsActorsBodies)
{
	CAttachActor* a = Flying(1, 0.5f, {0, 0});
	a->InitActorColBox();
	t.physics.physics()->AddActor(a);
	const int bodies = t.physics.physics()->GetWorld()->GetBodyCount();
	pool()->Reset();
	EXPECT_EQ(t.physics.physics()->GetWorld()->GetBodyCount(), bodies - 1);
	EXPECT_EQ(pool()->GetPool().size(), 20u);
	t.physics.Frame(); // steps without reaching a deleted actor
}

TEST_F(AttachActorTest, TouchingHeroesAreAttackedUnlessDrawnUpsideDown)
{
	PlainHero first(100.f, 100.f), second(110.f, 100.f), far(500.f, 100.f);
	t.Place(first);
	t.Place(second);
	t.Place(far);
	// The level keeps bare pointers to these locals, which is why the list is emptied before the
	// test ends.
	t.level.heroes = {&first, &second, &far};
	CAttachActor* a = pool()->CreateAttachActor(&t.level);
	a->m_colBox = zov::core::rect<int>(-5, -5, 5, 5);
	a->SetPosition(105.f, 100.f);
	a->m_nFlags = 2;
	a->TryToAttack();
	EXPECT_FALSE(first.HasAttacker());

	a->m_nFlags = 1;
	a->TryToAttack();
	for (PlainHero* h : {&first, &second})
	{
		EXPECT_EQ(h->GetAttackerInfo(0).pAttacker, a);
		EXPECT_EQ(h->GetAttackerInfo(0).nDamage, 70);
		EXPECT_EQ(h->GetAttackerInfo(0).nAttackType, 1);
	}
	EXPECT_FALSE(far.HasAttacker());
	// Both heroes are hit, yet the actor remembers the first one in the level's order.
	EXPECT_EQ(a->GetHero(), &first);
	// An edge shared with a hero's box is no touch.
	a->SetPosition(125.f, 100.f);
	// At x 125 the actor's box starts at 120. The second hero's box ends at 130 and overlaps it,
	// while the first one's ends at exactly 120.
	EXPECT_TRUE(a->IsCollisionWithHero(&second));
	EXPECT_FALSE(a->IsCollisionWithHero(&first));
	t.level.heroes.clear();
}

TEST_F(AttachActorTest, AHeroCarryingItAnnouncesItself)
{
	CAttachActor* a = pool()->CreateAttachActor(&t.level);
	PlainHero hero(0.f, 0.f);
	t.Place(hero);
	// The same sender and tag with another message number must leave the link empty; only 0x8000
	// ties the actor to the hero in the last field.
	RQ_MESSAGE_PACK other{RQ_MESSAGE_TAG_WORM, 0x8001, 0, 0, &hero};
	a->ReceiveMsg(other);
	EXPECT_EQ(a->m_pLinkActor, nullptr);
	RQ_MESSAGE_PACK carry{RQ_MESSAGE_TAG_WORM, 0x8000, 0, 0, &hero};
	a->ReceiveMsg(carry);
	EXPECT_EQ(a->m_pLinkActor, &hero);
	EXPECT_EQ(a->GetType(), RQ_MESSAGE_TAG_ATTACH_ACTOR);
}

TEST_F(AttachActorTest, ShellCasingsFlyBounceOnceAndStayTakenOnTheRealPool)
{
	qm_test::FakeEffectLevel view;
	view.LookAt(250.f, 700.f);
	const std::vector<uint8_t> bank = bankfixture::Pack(qm_test::EffectBankManifest(8));
	const char* file = "data/2d/lv_common/bonus.celpack";
	t.physics.env.write(file, std::string(bank.begin(), bank.end()));
	ASSERT_TRUE(CelbankManager::GetSingletonPtr()->CreateCelbank(file, file, false)); // no textures here
	// A fixed seed makes whatever the casings draw at random the same on each run.
	Math::SetSeed(1);
	BulletShell shells(*pool(), &view);
	ASSERT_TRUE(shells.Init());
	// The downcast holds because this test gives the casings the real pool, whose actors are of
	// this class.
	auto* shell = static_cast<CAttachActor*>(shells.GetShell(0));
	EXPECT_TRUE(shell->IsInUse());
	EXPECT_NE(shell->m_pBody, nullptr);
	EXPECT_EQ(shell->GetCollisionType(), IAttachActor::MODE_BOUNCE_ONCE);
	EXPECT_FALSE(shell->IsAutoAimingTarget(0));

	// Two flights: each one bounces once on the ground, keeping its
	// horizontal speed, and ends hidden below the view.
	for (int flight = 0; flight < 2; ++flight)
	{
		// Play does not say which casing it will throw, so it is repeated until the watched one is
		// in flight.
		for (int i = 0; i < 500 && !shell->m_bAnimating; ++i)
			shells.Play(250.f, 900.f, 0.f, {1.f, 0.f});
		ASSERT_TRUE(shell->m_bAnimating);
		const float vx = shell->GetV().X;
		int bounces = 0;
		for (int i = 0; i < 200 && shell->m_bAnimating; ++i)
		{
			// Read before the tick, so that going from falling to rising within one tick counts as
			// a single bounce.
			const bool falling = shell->GetV().Y > 0.f;
			t.physics.app->GetTimer()->Tick(16);
			shells.Update(16.f);
			t.physics.physics()->Update();
			bounces += falling && shell->GetV().Y < 0.f ? 1 : 0;
			EXPECT_EQ(shell->GetV().X, vx);
		}
		EXPECT_EQ(bounces, 1) << flight;
		EXPECT_FALSE(shell->m_bAnimating) << flight;
		EXPECT_TRUE(shell->IsInUse());
	}

	shells.Release();
	// The pointer can still be read after the release because the pool keeps the actor and only
	// marks it free.
	EXPECT_FALSE(shell->IsInUse());
	EXPECT_EQ(shell->m_pBody, nullptr);
	// The fixture drops only the actor pool, so the bank created here has to be cleared by the
	// test itself.
	CelbankManager::DeleteSingleton();
}
