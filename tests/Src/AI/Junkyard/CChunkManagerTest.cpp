// The junk-heap boss on a test-built level: weapon hits that only make it
// flinch and spit fish, the box that hurts it, its weakened patrol and
// endless fire, the magnet's delivery and the death walk that ends the level.
#include "JunkyardLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CChunkManagerStates.h"
#include "Common/GameKeys.h"
#include "Game/CCurrentLevel.h"

#include <algorithm>
#include <set>
#include <string>

using junkyard_test::Record;

namespace
{
class ChunkTest : public junkyard_test::JunkyardLevelTest
{
protected:
	// The heap at its arena's place, switched on as its boss trigger would;
	// lua runs after the tuning script. The cases below count in the
	// reference tuning (ten hit points, a patrol after nine hits, endless
	// fire after five, patrol ends 16100 and 16500, the magnet home at 16800
	// and moving at 300), not the game's.
	CChunkManager* StartWithHeap(const char* lua = nullptr)
	{
		const std::string reference =
		    "local maxhp = actor_maxhp function actor_maxhp() local t = maxhp() t.CHUNK = 10 return t end "
		    "local heap = chunk_params function chunk_params() local t = heap() t.CHUNK_MOVE_HIT_NUMBER = 3 "
		    "t.CHUNK_SHOOT_HIT_NUMBER = 5 t.CHUNK_MOVE_LEFT_X = 16100 t.GOODS_INIT_POS_X = 16800 "
		    "t.MAGNET_INIT_POS_X = 16800 t.GOODS_MOVE_SPEED_X = 300 return t end ";
		const std::string all = reference + (lua ? lua : "");
		StartLevel({Record(25, 2, 16500, 1800)}, all.c_str());
		CChunkManager* heap = Find<CChunkManager>();
		EXPECT_NE(heap, nullptr);
		if (!heap)
			return nullptr;
		EXPECT_FALSE(heap->IsActive()) << "only its trigger switches it on";
		level->ActivateActor(heap, true);
		Frame();
		return heap;
	}
	// Frames until the heap is back from its volley (at most maxFrames); the
	// fish it spat, each when its mouth closes after one.
	int FishUntilBackInInit(CChunkManager* heap, int maxFrames, std::set<int>* indices = nullptr)
	{
		int spat = 0;
		for (int i = 0; i < maxFrames && heap->m_pCurrentState != CChunkStateInit::GetSingletonPtr(); ++i)
		{
			const int before = heap->m_nAnim;
			Frame();
			if (before != 4 && heap->m_nAnim == 4)
			{
				++spat;
				EXPECT_TRUE(heap->GetFish(heap->GetFishIndex())->m_bVisible);
				if (indices)
					indices->insert(heap->GetFishIndex());
			}
		}
		return spat;
	}
};

struct WeaponCase
{
	int kind;
	int flinch;
};

class ChunkWeaponTest : public ChunkTest, public ::testing::WithParamInterface<WeaponCase>
{
};
} // namespace

TEST_P(ChunkWeaponTest, AWeaponHitMakesItFlinchAndSpitSevenFishButCostsNoHP)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	EXPECT_EQ(heap->GetHP(), 10);
	heap->AddAttacker(Hero(), 100, GetParam().kind);
	Frame();
	EXPECT_EQ(heap->m_pCurrentState, CChunkStateBoxOrGun::GetSingletonPtr());
	EXPECT_EQ(heap->m_nAnim, GetParam().flinch);
	std::set<int> indices;
	EXPECT_EQ(FishUntilBackInInit(heap, 2000, &indices), CChunkManager::FISH_NUM);
	EXPECT_EQ(indices.size(), std::size_t(CChunkManager::FISH_NUM));
	EXPECT_EQ(heap->m_pCurrentState, CChunkStateInit::GetSingletonPtr());
	EXPECT_EQ(heap->GetHP(), 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChunkWeaponTest,
                         ::testing::Values(WeaponCase{WP_WHIP, 15}, WeaponCase{WP_SHOOT, 2}));

struct BoxCase
{
	float multiple;
	int hpAfter;
};

class ChunkBoxTest : public ChunkTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(ChunkBoxTest, ABoxThrownIntoTheHeapCostsEnemyMultipleTruncated)
{
	const std::string lua =
	    "local base = weapon_damage_table function weapon_damage_table() local t = base() "
	    "t.damageparam.enemy_multiple = " +
	    std::to_string(GetParam().multiple) + " return t end";
	CChunkManager* heap = StartWithHeap(lua.c_str());
	ASSERT_NE(heap, nullptr);
	// The spring has thrown the box onto the heap.
	heap->SetBoxPhase(7);
	heap->GetBox()->SetPosition(heap->GetX(), heap->GetY() - 40.f, 0.f);
	heap->GetBox()->SetV(0.f, -100.f);
	for (int i = 0; i < 60 && heap->m_pCurrentState != CChunkStateBoxOrGun::GetSingletonPtr(); ++i)
		Frame();
	EXPECT_EQ(heap->m_pCurrentState, CChunkStateBoxOrGun::GetSingletonPtr());
	EXPECT_EQ(heap->m_nAnim, 15);
	EXPECT_EQ(heap->GetHP(), GetParam().hpAfter);
	EXPECT_EQ(heap->GetBoxPhase(), 0) << "the box is gone until the magnet brings another";
}

INSTANTIATE_TEST_SUITE_P(Multiples, ChunkBoxTest,
                         ::testing::Values(BoxCase{1.f, 9}, BoxCase{0.5f, 9}, BoxCase{1.5f, 8}));

struct RollCase
{
	float fromSpring;
	bool right;
	int phase;
};

class ChunkRollTest : public ChunkTest, public ::testing::WithParamInterface<RollCase>
{
};

TEST_P(ChunkRollTest, AKnockedBoxRollsOntoTheSpringStopsShortOrFallsOffToTheLeft)
{
	const RollCase c = GetParam();
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	CAttachActor* box = heap->GetBox();
	heap->SetMagnetPhase(4);
	heap->SetBoxPhase(3);
	box->SetAnimation(8, 1, true);
	box->SetPosition(float(heap->Tuning().springInitPosX) - c.fromSpring, 1700.f, 0.f);
	Hero()->SetFace2(c.right);
	box->AddAttacker(Hero(), 100, WP_WHIP);
	Frame();
	for (int i = 0; i < 120 && heap->GetBoxPhase() == 4; ++i)
		Frame();
	EXPECT_EQ(heap->GetBoxPhase() == 7 ? 6 : heap->GetBoxPhase(), c.phase);
}

INSTANTIATE_TEST_SUITE_P(Rolls, ChunkRollTest,
                         ::testing::Values(RollCase{150.f, true, 6}, RollCase{250.f, true, 3},
                                           RollCase{150.f, false, 5}));

// Knocked to the left on a floor it rolls along it, at its height, out past
// the floor's end (x 0 on the test floor), falls there and is gone.
TEST_F(ChunkTest, ABoxKnockedLeftRollsOnTheFloorAndFallsWhereItEnds)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	CAttachActor* box = heap->GetBox();
	heap->SetMagnetPhase(4);
	heap->SetBoxPhase(3);
	box->SetGroundResponse(true);
	box->SetAnimation(8, 1, true);
	// Standing on the floor (y 500): its body's circle ends 8 px below it.
	const float standY = 492.f;
	box->SetPosition(600.f, standY, 0.f);
	Hero()->SetFace2(false);
	box->AddAttacker(Hero(), 100, WP_WHIP);
	float highest = standY, lowest = standY;
	for (int i = 0; i < 400 && heap->GetBoxPhase() != 0; ++i)
	{
		Frame();
		if (box->GetX() > 0.f)
		{
			highest = std::min(highest, box->GetY());
			lowest = std::max(lowest, box->GetY());
		}
	}
	EXPECT_NEAR(lowest, standY, 1.f) << "it sank into the floor while over it";
	EXPECT_NEAR(highest, standY, 1.f);
	EXPECT_EQ(heap->GetBoxPhase(), 0) << "fallen off the floor's end, it is lost";
}

struct FireCase
{
	int hp;
	bool endless;
};

class ChunkFireTest : public ChunkTest, public ::testing::WithParamInterface<FireCase>
{
};

TEST_P(ChunkFireTest, AtFiveHPOrLessItFiresWithoutPause)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	heap->SetHP(GetParam().hp);
	heap->AddAttacker(Hero(), 100, WP_WHIP);
	Frame();
	const int spat = FishUntilBackInInit(heap, 1500);
	EXPECT_EQ(heap->m_pCurrentState == CChunkStateShoot::GetSingletonPtr(), GetParam().endless);
	if (GetParam().endless)
	{
		EXPECT_GT(spat, CChunkManager::FISH_NUM) << "the fish are reused in turn";
	}
	else
	{
		EXPECT_EQ(spat, CChunkManager::FISH_NUM);
	}
}

INSTANTIATE_TEST_SUITE_P(HP, ChunkFireTest, ::testing::Values(FireCase{6, false}, FireCase{5, true}));

TEST_F(ChunkTest, AtOneHPItPatrolsAtOnePointSixAFramePausingTwoSecondsAtEachEnd)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	heap->SetHP(2);
	Frames(5);
	EXPECT_FLOAT_EQ(heap->GetV().X, 0.f) << "above one HP it stands";
	heap->SetHP(1);
	heap->SetPosition(float(heap->Tuning().chunkMoveLeftX) + 50.f, heap->GetY(), 0.f);
	Frame();
	const float x0 = heap->GetX();
	Frame();
	EXPECT_NEAR(x0 - heap->GetX(), 1.6f, 0.01f);
	int frames = 0;
	while (heap->GetX() > float(heap->Tuning().chunkMoveLeftX) && frames < 100)
	{
		Frame();
		++frames;
	}
	int paused = 0;
	while (heap->GetV().X <= 0.f && paused < 300)
	{
		Frame();
		++paused;
	}
	EXPECT_NEAR(paused, 125, 2) << "a 2000 ms pause at the left end";
	EXPECT_FLOAT_EQ(heap->GetV().X, float(heap->Tuning().chunkMoveSpeedX));
}

TEST_F(ChunkTest, TheMagnetDropsTheBoxAfterOneHundredSixtySevenFrames)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	int frames = 1;
	while (heap->GetBoxPhase() == 1 && frames < 400)
	{
		Frame();
		++frames;
	}
	EXPECT_EQ(heap->GetBoxPhase(), 2);
	// Carried 800 at 4.8 a frame: there after 167 frames, dropped in the next.
	EXPECT_EQ(frames, 168);
	EXPECT_LE(heap->GetBox()->GetX(), float(heap->Tuning().boxMoveLeftX));
}

TEST_F(ChunkTest, DeadItWalksAtSixPointFourAFrameAndEndsTheLevelOnceAtItsEndPoint)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	heap->SetHP(1);
	heap->HitByBox();
	for (int i = 0; i < 400 && heap->m_pCurrentState != CChunkStateDie::GetSingletonPtr(); ++i)
		Frame();
	ASSERT_EQ(heap->m_pCurrentState, CChunkStateDie::GetSingletonPtr());
	EXPECT_EQ(heap->m_nAnim, 17) << "beaten, not the grin it pushes with";
	const float x0 = heap->GetX();
	Frame();
	EXPECT_NEAR(x0 - heap->GetX(), 6.4f, 0.01f);
	const int current = CCurrentLevel::GetCurLevelId();
	int frames = 0;
	while (!heap->IsLevelEndCalled() && frames < 2000)
	{
		Frame();
		++frames;
	}
	EXPECT_GE(heap->GetX(), float(heap->Tuning().chunkInitPosX + 450));
	EXPECT_TRUE(heap->m_bFinished);
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, current + 1);
	EXPECT_TRUE(level->IsWon());
	// Asked once: a later frame does not ask again.
	CCurrentLevel::m_nextLevelId = -7;
	Frame();
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, -7);
}

class ChunkSpringTest : public ChunkTest, public ::testing::WithParamInterface<bool>
{
};

// The heap's spring sends its throw to a hero it touches; the hero jumps from
// the spring's top, faster with the jump key held.
TEST_P(ChunkSpringTest, TheSpringsThrowSendsAHeroUpFromItsTopFasterWithJumpHeld)
{
	CChunkManager* heap = StartWithHeap();
	ASSERT_NE(heap, nullptr);
	const bool held = GetParam();
	if (held)
		keyboard->PressKey(PAD_KEY_JUMP);
	Frames(30);
	const float top = Hero()->GetY() - 20.f;
	RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_CHUNK, CChunkManager::SPRING_MESSAGE_KIND, static_cast<int>(top), 0,
	                    heap->GetSpring()};
	Hero()->ReceiveMsg(msg);
	Frame();
	EXPECT_EQ(Hero()->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	// One frame of gravity since.
	EXPECT_NEAR(Hero()->GetV().Y, held ? -2000.f : -1500.f, 60.f);
	EXPECT_LT(Hero()->GetY(), top) << "thrown from the spring's top";
	keyboard->ReleaseKey(PAD_KEY_JUMP);
}

INSTANTIATE_TEST_SUITE_P(JumpKey, ChunkSpringTest, ::testing::Bool());
