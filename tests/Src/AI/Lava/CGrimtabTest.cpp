// The cat boss on a test-built level on the 16 ms clock: its lives, its pool
// of five fireballs, how it starts with and without a standing pillar, the
// hunt's sneak and throw speeds, what a hit costs it and what the last life
// ends, the bite, and the fight from the platform: the shot that rolls back
// into the pillar, the escape once the pillar has fallen.
#include "LavaLevelFixture.h"

#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CFireActorStates.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabPlatform.h"
#include "AI/Lava/CGrimtabStates.h"
#include "Common/LangMgr.h"
#include "Common/Math.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"

#include <cmath>

using lava_test::Record;

namespace
{
constexpr int kCatId = 5;

class GrimtabTest : public lava_test::LavaLevelTest
{
protected:
	// A cat alone (the hunt): the camera never wakes it, so it is started as a
	// boss trigger does.
	CGrimtab* StartHunt(const char* lua = nullptr)
	{
		StartLevel({Record(CGrimtab::CLASS_ID, kCatId, 900, 300)}, lua, {{{0, 500}, {1900, 500}}});
		CGrimtab* cat = Find<CGrimtab>();
		EXPECT_NE(cat, nullptr);
		Frames(2);
		EXPECT_FALSE(cat->IsActive()) << "no pillar: the camera never wakes it";
		level->ActivateActor(cat, true);
		return cat;
	}
	// The arena: the pillar right of the cat on its ledge, the hero to the left.
	CGrimtab* StartArena()
	{
		StartLevel({Record(CGrimtabPillar::CLASS_ID, 2, 1000, 500),
		            Record(CGrimtabPlatform::CLASS_ID, 3, 760, 260),
		            Record(CGrimtab::CLASS_ID, kCatId, 760, 200)},
		           nullptr, {{{0, 500}, {1900, 500}}});
		CGrimtab* cat = Find<CGrimtab>();
		EXPECT_NE(cat, nullptr);
		Frames(1);
		return cat;
	}
	void RunUntil(CGrimtab* cat, CState* state, int limit)
	{
		for (int i = 0; i < limit && cat->m_pCurrentState != state; ++i)
			Frame(16);
		ASSERT_EQ(cat->m_pCurrentState, state);
	}
	// A hunting cat that has sneaked to its point 400 px from the hero.
	void SneakUntilArrived(CGrimtab* cat)
	{
		for (int i = 0; i < 400 && !cat->HasArrived(); ++i)
			Frame(16);
		ASSERT_TRUE(cat->HasArrived());
	}
	static float Step(const zov::core::vector2df& a, const zov::core::vector2df& b)
	{
		return (b - a).getLength();
	}
};

TEST(GrimtabLives, NineOrSevenInSpanish)
{
	struct Case
	{
		LangMgr::MULTILANG lang;
		int lives;
	};
	const LangMgr::MULTILANG before = LangMgr::GetLangId();
	for (const Case c : {Case{LangMgr::LANG_EN, 9}, Case{LangMgr::LANG_ES, 7}})
	{
		LangMgr::SetLangId(c.lang);
		CGrimtab cat;
		EXPECT_EQ(cat.GetMaxHP(), c.lives) << c.lang;
		EXPECT_EQ(cat.GetHP(), c.lives) << c.lang;
	}
	LangMgr::SetLangId(before);
}

TEST_F(GrimtabTest, ItsRecordCannotChangeItsLivesAndItOwnsFiveBalls)
{
	StartLevel({Record(CGrimtab::CLASS_ID, kCatId, 900, 300, {{ActorRecord::HP_ID, 50}})});
	CGrimtab* cat = Find<CGrimtab>();
	ASSERT_NE(cat, nullptr);
	EXPECT_EQ(cat->GetMaxHP(), CGrimtab::LIVES);
	ASSERT_EQ(cat->GetFirePool().size(), 5u);
	for (const auto& ball : cat->GetFirePool())
	{
		EXPECT_EQ(ball->GetKind(), CFireActor::BALL);
		EXPECT_EQ(ball->GetCat(), cat);
		EXPECT_EQ(ball->GetFlames().size(), size_t(CFireActor::FLAMES));
	}
}

TEST_F(GrimtabTest, ASixthFireFindsNoBallAndShakesNothing)
{
	CGrimtab* cat = StartHunt();
	Camera* camera = level->GetLevelCamera();
	ASSERT_NE(camera, nullptr);
	for (int i = 0; i < CGrimtab::FIRES; ++i)
		cat->Fire(CGrimtab::WEAPON_FIRE, 600.f + 50.f * i, 100.f, 400.f, 5000, true);
	EXPECT_EQ(cat->GetFiredFires().size(), 5u);
	EXPECT_EQ(cat->GetFire(), nullptr);
	camera->ShakeMe(0);
	cat->Fire(CGrimtab::WEAPON_FIRE, 900.f, 100.f, 400.f, 0, true);
	EXPECT_EQ(cat->GetFiredFires().size(), 5u);
	EXPECT_EQ(camera->GetShakeMode(), 0);
	cat->Fire(7, 900.f, 100.f, 400.f, 0, true);
	EXPECT_EQ(cat->GetFiredFires().size(), 5u) << "fire is its one weapon";
}

TEST_F(GrimtabTest, WithoutAPillarItStartsSneakingUnseenAt150PxPerSecond)
{
	CGrimtab* cat = StartHunt();
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabSneaking::GetSingletonPtr());
	EXPECT_FALSE(cat->m_bVisible);
	EXPECT_FLOAT_EQ(cat->GetX(), Hero()->GetX()) << "it starts where its hero is";
	Frame(16);
	const zov::core::vector2df before = cat->GetWorldPos();
	Frame(16);
	EXPECT_NEAR(Step(before, cat->GetWorldPos()), 2.4f, 1e-3f);
}

TEST_F(GrimtabTest, ASneakingCatShowsAsAShimmerAndWholeAgainAsItLeaps)
{
	m_catTicks = 1;
	CGrimtab* cat = StartHunt();
	EXPECT_GT(cat->ShownAlpha(), 0.f) << "the player can follow where it lurks";
	EXPECT_LT(cat->ShownAlpha(), 0.5f) << "yet it is no plain target";
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	EXPECT_FLOAT_EQ(cat->ShownAlpha(), 1.f);
}

TEST_F(GrimtabTest, ItArrivesFourHundredPxAwayInUpdate166)
{
	// A seed whose angle leaves the point inside the view, 400 px from the hero.
	for (uint64_t seed = 1; seed < 50; ++seed)
	{
		Math::SetSeed(seed);
		CGrimtab* cat = StartHunt();
		const zov::core::vector2df hero = Hero()->GetWorldPos();
		if (std::fabs(Step(hero, cat->GetSneakTarget()) - 400.f) > 0.01f)
			continue;
		EXPECT_LT(cat->GetSneakTarget().Y, hero.Y) << "above its hero";
		int updates = 0;
		while (!cat->HasArrived() && updates < 300)
		{
			Frame(16);
			++updates;
		}
		EXPECT_EQ(updates, 166);
		return;
	}
	FAIL() << "no seed gave an unclamped point";
}

TEST_F(GrimtabTest, TheThrowFlies11Point2PxAFrameThen16Point8AfterItsLeap)
{
	// A leap of one tick (46.875 ms) ends in the throw's third update.
	m_catTicks = 1;
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	EXPECT_TRUE(cat->m_bVisible);
	EXPECT_EQ(cat->m_nAutoAimingMask, 0u) << "no weapon aims at it during its leap";
	std::vector<float> steps;
	for (int i = 0; i < 12 && cat->m_pCurrentState == CGrimtabThrowItself::GetSingletonPtr(); ++i)
	{
		const zov::core::vector2df before = cat->GetWorldPos();
		Frame(16);
		steps.push_back(Step(before, cat->GetWorldPos()));
	}
	ASSERT_GE(steps.size(), 6u);
	for (int i = 0; i < 2; ++i)
		EXPECT_NEAR(steps[i], 11.2f, 1e-3f) << "frame " << i;
	for (size_t i = 2; i < steps.size() - 1; ++i)
		EXPECT_NEAR(steps[i], 16.8f, 1e-3f) << "frame " << i << ", after the leap animation";
	EXPECT_EQ(cat->m_nAutoAimingMask, 0xFFFFFFFFu);
}

TEST_F(GrimtabTest, ALeapStoppedByAWallOrALedgesUndersideBouncesOffRatherThanHangingThere)
{
	// A face that is not ground under it stops it dead: a wall's side, a
	// ledge's underside. It must not hang in the air with the fight stalled.
	for (const b2Vec2 normal : {b2Vec2(1.f, 0.f), b2Vec2(-1.f, 0.f), b2Vec2(0.f, 1.f)})
	{
		SCOPED_TRACE(normal.x + 2.f * normal.y);
		CGrimtab* cat = StartHunt();
		SneakUntilArrived(cat);
		RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
		b2ContactPoint point;
		point.normal = normal;
		point.separation = -2.f;
		CLevelActor::PushOutOfContact(*cat, point);
		Frame(16);
		EXPECT_EQ(cat->m_pCurrentState, CGrimtabBounce::GetSingletonPtr());
	}
}

TEST_F(GrimtabTest, ACatNotAboveItsHeroSneaksToANewPointInsteadOfThrowing)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	cat->SetPosition(cat->GetX(), Hero()->GetY() + 50.f);
	Frame(16);
	EXPECT_EQ(cat->m_pCurrentState, CGrimtabSneaking::GetSingletonPtr());
	EXPECT_FALSE(cat->HasArrived());
	EXPECT_FALSE(cat->m_bVisible);
	EXPECT_LT(cat->GetSneakTarget().Y, Hero()->GetY());
}

struct LifeCase
{
	const char* name;
	int hp;
	int heavenAnim;
	size_t fires;
};

class GrimtabLifeTest : public GrimtabTest, public ::testing::WithParamInterface<LifeCase>
{
};

TEST_P(GrimtabLifeTest, AHitDuringTheThrowCostsALife)
{
	const LifeCase c = GetParam();
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	cat->SetHP(c.hp);
	Strike(cat, 0);
	Frame(16);
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabGotoHeaven::GetSingletonPtr());
	EXPECT_EQ(cat->GetHP(), c.hp - 1);
	// The last life shows it beaten (an animation the test bank lacks).
	if (c.heavenAnim >= 0)
		EXPECT_EQ(cat->m_nAnim, c.heavenAnim);
	ASSERT_EQ(cat->GetFiredFires().size(), c.fires);
	if (c.fires == 2)
	{
		const zov::core::rect<float> view = level->GetCameraRect();
		const CFireActor* left = cat->GetFiredFires()[0];
		const CFireActor* right = cat->GetFiredFires()[1];
		EXPECT_NEAR(left->GetX(), view.UpperLeftCorner.X + 100.f, 1.f);
		EXPECT_NEAR(right->GetX(), view.LowerRightCorner.X - 100.f, 1.f);
		EXPECT_FLOAT_EQ(left->GetRollSpeed(), 400.f);
		EXPECT_FLOAT_EQ(right->GetRollSpeed(), -400.f);
		EXPECT_TRUE(left->GetDelay() == 0 || right->GetDelay() == 0) << "one of them drops at once";
		EXPECT_LE(std::max(left->GetDelay(), right->GetDelay()), 2000);
		for (const CFireActor* f : {left, right})
		{
			EXPECT_FLOAT_EQ(f->GetBallVelocity().X, 0.f);
			EXPECT_FLOAT_EQ(f->GetBallVelocity().Y, 400.f) << "dropped straight down";
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Lives, GrimtabLifeTest,
                         ::testing::Values(LifeCase{"TheFirstShowsHeavenZeroAndBringsTwoEdgeFires", 9, 0, 2},
                                           LifeCase{"TheFifthShowsHeavenFour", 5, 4, 2},
                                           LifeCase{"TheLastBringsNoFire", 1, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Beaten, it does not float off: it lies in the view, still drawn, for two
// seconds before it ends the level with the next id.
TEST_F(GrimtabTest, TheLastLifeLeavesItLyingInViewUntilItEndsTheLevelWithTheNextId)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	cat->SetHP(1);
	Strike(cat, 0);
	Frame(16);
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabGotoHeaven::GetSingletonPtr());
	const int current = CCurrentLevel::GetCurLevelId();
	int frames = 0;
	for (; frames < 600 && !cat->m_bFinished; ++frames)
	{
		Frame(16);
		const zov::core::rect<float> view = level->GetCameraRect();
		const zov::core::rect<int> box = cat->GetActorColBoxInWorld();
		ASSERT_TRUE(static_cast<float>(box.LowerRightCorner.Y) > view.UpperLeftCorner.Y &&
		            static_cast<float>(box.UpperLeftCorner.Y) < view.LowerRightCorner.Y)
		    << "beaten, it left the view at frame " << frames;
	}
	ASSERT_TRUE(cat->m_bFinished);
	EXPECT_GE(frames * 16, CGrimtab::BEATEN_SHOW_TIME);
	EXPECT_TRUE(cat->m_bVisible);
	for (int i = 0; i < 600 && !level->IsEnded(); ++i)
		Frame(16);
	ASSERT_TRUE(level->IsEnded());
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, current + 1);
}

// Beaten where its hero stands, it lies with its face turned from him and
// clear of his pictures (48 px to either side of him): he never hides it.
class GrimtabBeatenFaceTest : public GrimtabTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(GrimtabBeatenFaceTest, ItsFaceLiesClearOfTheHero)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	CActor* hero = level->GetMainPlayerActor(0);
	ASSERT_NE(hero, nullptr);
	hero->SetPosition(cat->GetX() + GetParam(), hero->GetY(), 0.f);
	cat->SetHP(1);
	Strike(cat, 0);
	for (int i = 0; i < 100; ++i)
		Frame(16);
	ASSERT_FALSE(cat->m_bFinished) << "still lying there";
	// Unflipped (its "right" facing) it is drawn as its bank faces, left; the
	// face reaches 35 to 115 px ahead of its origin.
	const float ahead = cat->IsFace2Right() ? -1.f : 1.f;
	const float faceNear = cat->GetX() + ahead * 35.f, faceFar = cat->GetX() + ahead * 115.f;
	const float faceLeft = std::min(faceNear, faceFar), faceRight = std::max(faceNear, faceFar);
	EXPECT_TRUE(faceRight < hero->GetX() - 48.f || faceLeft > hero->GetX() + 48.f)
	    << "face " << faceLeft << ".." << faceRight << ", hero at " << hero->GetX();
}

INSTANTIATE_TEST_SUITE_P(HeroBesideIt, GrimtabBeatenFaceTest,
                         ::testing::Values(-100.f, -40.f, 0.f, 40.f, 100.f));

TEST_F(GrimtabTest, ALifeLeftTakesItBackToSneakingNearTheViewTop)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	Strike(cat, 0);
	Frame(16);
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabGotoHeaven::GetSingletonPtr());
	RunUntil(cat, CGrimtabSneaking::GetSingletonPtr(), 600);
	EXPECT_EQ(cat->GetHP(), CGrimtab::LIVES - 1);
	EXPECT_FALSE(level->IsEnded());
}

TEST_F(GrimtabTest, ABitingCatHoldsOnToItsHeroThenBouncesWithoutBitingAgain)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	cat->SetBiteFlag();
	Frame(16);
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabBite::GetSingletonPtr());
	EXPECT_EQ(cat->m_nAutoAimingMask, 0u);
	Frame(16);
	// On its hero's place as it was when the cat moved, before he moved on.
	EXPECT_NEAR(cat->GetX(), Hero()->GetX(), 12.f);
	EXPECT_NEAR(cat->GetY(), Hero()->GetY(), 12.f);
	RunUntil(cat, CGrimtabBounce::GetSingletonPtr(), 20);
	EXPECT_FALSE(cat->IsBiting());
	const int taken = Taken();
	for (int i = 0; i < 6; ++i)
		Frame(16);
	EXPECT_EQ(Taken(), taken) << "the bounce after a bite hurts nobody";
	RunUntil(cat, CGrimtabSneaking::GetSingletonPtr(), 300);
}

struct AnswerCase
{
	const char* name;
	// Where the hunt stands: 0 sneaking, 1 throwing, 2 bouncing.
	int phase;
	RQ_MESSAGE_TAG tag;
	bool bites;
};

class GrimtabAnswerTest : public GrimtabTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// The hero's hurt state answers the cat's blow with a message; it turns a
// throw or a bounce into a bite, and nothing else.
TEST_P(GrimtabAnswerTest, TheHurtHerosAnswerMakesAThrowOrABounceBite)
{
	const AnswerCase c = GetParam();
	CState* const phases[] = {CGrimtabSneaking::GetSingletonPtr(), CGrimtabThrowItself::GetSingletonPtr(),
	                          CGrimtabBounce::GetSingletonPtr()};
	CGrimtab* cat = StartHunt();
	if (c.phase > 0)
	{
		SneakUntilArrived(cat);
		RunUntil(cat, phases[1], 3);
		// Out of the throw's way, so the bounce comes from the floor, not a bite.
		if (c.phase == 2)
			Hero()->SetPosition(Hero()->GetX() + 2000.f, Hero()->GetY());
		RunUntil(cat, phases[c.phase], 120);
	}
	ASSERT_EQ(cat->m_pCurrentState, phases[c.phase]);
	RQ_MESSAGE_PACK answer{c.tag, -1, 0, 0, Hero()};
	cat->ReceiveMsg(answer);
	EXPECT_EQ(cat->IsBiting(), c.bites);
	Frame(16);
	EXPECT_EQ(cat->m_pCurrentState == CGrimtabBite::GetSingletonPtr(), c.bites);
}

INSTANTIATE_TEST_SUITE_P(Answers, GrimtabAnswerTest,
                         ::testing::Values(AnswerCase{"ThrowBites", 1, RQ_MESSAGE_TAG_WORM, true},
                                           AnswerCase{"BounceBites", 2, RQ_MESSAGE_TAG_WORM, true},
                                           AnswerCase{"NotFromAHero", 1, RQ_MESSAGE_TAG_GATE, false},
                                           AnswerCase{"SneakingStaysUnseen", 0, RQ_MESSAGE_TAG_WORM, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In play the hero's hurt state gives that answer: a throw that hits him bites.
TEST_F(GrimtabTest, AThrowThatHitsItsHeroBites)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	RunUntil(cat, CGrimtabBite::GetSingletonPtr(), 120);
}

TEST_F(GrimtabTest, ALandedThrowBouncesAwayAndSneaksAgainFromBelowTheView)
{
	CGrimtab* cat = StartHunt();
	SneakUntilArrived(cat);
	RunUntil(cat, CGrimtabThrowItself::GetSingletonPtr(), 3);
	RunUntil(cat, CGrimtabBounce::GetSingletonPtr(), 120);
	EXPECT_NEAR(cat->GetY(), 500.f, 1.f) << "on the floor";
	RunUntil(cat, CGrimtabSneaking::GetSingletonPtr(), 300);
	EXPECT_EQ(cat->GetHP(), CGrimtab::LIVES);
}

TEST_F(GrimtabTest, ABallWaitsItsDelayUnseenAndStillThenFalls)
{
	CGrimtab* cat = StartHunt();
	cat->Fire(CGrimtab::WEAPON_FIRE, 600.f, 100.f, 400.f, 2000, true);
	ASSERT_EQ(cat->GetFiredFires().size(), 1u);
	CFireActor* ball = cat->GetFiredFires()[0];
	int still = 0;
	while (still < 200)
	{
		Frame(16);
		if (ball->GetY() != 100.f)
			break;
		EXPECT_FALSE(ball->m_bVisible);
		++still;
	}
	EXPECT_EQ(still, 125);
	EXPECT_TRUE(ball->m_bVisible);
	for (int i = 0; i < 120 && !ball->HasLanded(); ++i)
		Frame(16);
	EXPECT_TRUE(ball->HasLanded()) << "on the floor";
}

struct BurnCase
{
	const char* name;
	// The ball's box centre from the pillar's box centre.
	float offset;
	bool burns;
};

class GrimtabBurnTest : public GrimtabTest, public ::testing::WithParamInterface<BurnCase>
{
};

TEST_P(GrimtabBurnTest, ABallBurnsThePillarOnlyRightOfItsCentreLess20)
{
	const BurnCase c = GetParam();
	CGrimtab* cat = StartArena();
	CGrimtabPillar* pillar = cat->GetPillar();
	ASSERT_NE(pillar, nullptr);
	const zov::core::rect<int> box = pillar->GetActorColBoxInWorld();
	const float centre = 0.5f * static_cast<float>(box.UpperLeftCorner.X + box.LowerRightCorner.X);
	CFireActor* ball = cat->GetFire();
	ASSERT_NE(ball, nullptr);
	ball->SetPosition(centre + c.offset, 490.f);
	ball->TryToBurnPillar();
	EXPECT_EQ(ball->HasBurnt(), c.burns);
	pillar->Update(16.f);
	EXPECT_EQ(pillar->GetHP(), c.burns ? 95 : 100);
	if (c.burns)
		EXPECT_FLOAT_EQ(ball->GetX(), centre - 10.f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, GrimtabBurnTest,
                         ::testing::Values(BurnCase{"AtCentreLess20", -20.f, false},
                                           BurnCase{"OnePxFurther", -19.f, true},
                                           BurnCase{"RightOfTheCentre", 30.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrimtabTest, OnItsLedgeItAimsThenItsShotRollsBackIntoThePillar)
{
	CGrimtab* cat = StartArena();
	Frames(2);
	ASSERT_TRUE(cat->IsActive()) << "the camera wakes it while its pillar stands";
	ASSERT_EQ(cat->m_pCurrentState, CGrimtabAiming::GetSingletonPtr());
	EXPECT_EQ(cat->m_nAutoAimingMask, 0u);
	EXPECT_FLOAT_EQ(cat->GetA().Y, CGrimtab::GRAVITY);
	RunUntil(cat, CGrimtabShooting::GetSingletonPtr(), 60 * 15);
	EXPECT_LT(cat->GetY(), 300.f) << "held by its ledge";
	const float x = cat->GetX(), y = cat->GetY();
	RunUntil(cat, CGrimtabAiming::GetSingletonPtr(), 60);
	ASSERT_EQ(cat->GetFiredFires().size(), 1u);
	CFireActor* ball = cat->GetFiredFires()[0];
	EXPECT_NEAR(ball->GetX(), x - 150.f + (-700.f * 0.016f), 12.f);
	EXPECT_NEAR(ball->GetY(), y + 10.f, 12.f);
	CGrimtabPillar* pillar = cat->GetPillar();
	for (int i = 0; i < 400 && !ball->HasBurnt(); ++i)
		Frame(16);
	EXPECT_TRUE(ball->HasBurnt());
	Frame(16);
	EXPECT_EQ(pillar->GetHP(), 95);
}

TEST_F(GrimtabTest, ThePillarsFallDropsTheLedgeAndTheCatRunsOffTheLevel)
{
	CGrimtab* cat = StartArena();
	Frames(2);
	CGrimtabPillar* pillar = cat->GetPillar();
	CGrimtabPlatform* ledge = cat->GetPlatform();
	ASSERT_NE(ledge, nullptr);
	pillar->AddAttacker(Hero(), 1000, 2);
	RunUntil(cat, CGrimtabEscape::GetSingletonPtr(), 3);
	for (int i = 0; i < 120 && !ledge->HasLanded(); ++i)
		Frame(16);
	EXPECT_TRUE(ledge->HasLanded());
	for (int i = 0; i < 120 && cat->GetV().X == 0.f; ++i)
		Frame(16);
	EXPECT_FLOAT_EQ(cat->GetV().X, 1000.f) << "it runs to the right";
	EXPECT_NEAR(cat->GetY(), 500.f, 1.f) << "through the landed ledge to the floor";
	for (int i = 0; i < 200 && !cat->IsRemoved(); ++i)
		Frame(16);
	EXPECT_TRUE(cat->IsRemoved()) << "off the level it is out of the fight";
	Frames(2);
	EXPECT_FALSE(cat->IsActive());
}
} // namespace
