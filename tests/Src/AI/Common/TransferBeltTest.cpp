// The walkway belt and the moving stair: their speed and kind from the
// record, the stair's textures when stopped and started, the shapes they put
// into the physics world and a bank they cannot use.
#include "CommonObjectsFixture.h"

#include "3D/CConveyBeltSceneNode.h"
#include "AI/Common/CArmor.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CTransferBelt.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWormStateWait.h"
#include "BankFixture.h"
#include "Common/GameKeys.h"
#include "Utility/Celbank.h"

#include <algorithm>

namespace
{
using commonobjects::CommonObjectsTest;

// Module 0 is one 64 long segment of a 32 thick belt; images 1 and 2 are the
// stair's textures.
void WriteTrackBank(int images)
{
	// The number of images decides which kinds can use the bank: three serve both flat belts and
	// stairs, while one leaves a stair without texture 2. The module itself needs image 0 alone.
	std::string m;
	for (int i = 0; i < images; ++i)
		m += "image p_track" + std::to_string(i) + ".png\n";
	m += "module seg 0 0 0 64 32\nframe -\n  piece seg 0 0\nanim -\n  show 0 2\n";
	bankfixture::WriteBank("data/2d/lv05/track.celpack", m, 64, 32);
	for (int i = 0; i < images; ++i)
		bankfixture::WritePng("data/2d/lv05/p_track" + std::to_string(i) + ".png", 64, 32);
}

// The id is made from x, so belts placed in one level need different x values: 0 and 400 give 50
// and 450. The record's words are 16 bits wide, so type, length and speed must fit that range.
ActorRecord Belt(int x, int y, int type, int length, int speed)
{
	ActorRecord r = qm_test::TestActor(74, 50 + x, x, y);
	r.words[CTransferBelt::kWordType] = static_cast<int16_t>(type);
	r.words[CTransferBelt::kWordLength] = static_cast<int16_t>(length);
	r.words[CTransferBelt::kWordSpeed] = static_cast<int16_t>(speed);
	return r;
}

// Needs a belt whose Init succeeded, because a refused one has no node to ask.
zov::video::ITexture* NodeTexture(const CTransferBelt& belt)
{
	return belt.GetNode()->GetMeshBuffer()->Material.getTexture(0);
}
} // namespace

TEST_F(CommonObjectsTest, BeltSpeedAndKindComeFromTheRecord)
{
	WriteTrackBank(3);
	struct Case
	{
		int type, speed;
		bool stair;
		zov::core::vector2df carry;
		bool faceRight;
	};
	// A speed of -1 selects the default of 150 to the right, while -150 is a real speed that
	// carries left and turns the belt to the left. Types 1 and 7 are both flat; type 0 is a stair,
	// which carries nothing until it is started.
	const Case cases[] = {{1, -1, false, {150.f, 0.f}, true},
	                      {1, -150, false, {-150.f, 0.f}, false},
	                      {7, 200, false, {200.f, 0.f}, true},
	                      {0, 100, true, {0.f, 0.f}, true}};
	for (const Case& c : cases)
	{
		CTransferBelt belt;
		ASSERT_TRUE(belt.Init(Belt(600, 300, c.type, 256, c.speed).words.data())) << c.type << " " << c.speed;
		EXPECT_EQ(belt.IsStair(), c.stair);
		EXPECT_EQ(belt.GetTransferVelocity(), c.carry) << c.type << " " << c.speed;
		EXPECT_EQ(belt.IsFace2Right(), c.faceRight);
		if (c.stair)
		{
			const Celbank& bank = *belt.GetCelbankPtr();
			EXPECT_EQ(NodeTexture(belt), bank.GetTex(2)) << "a stair starts stopped";
			belt.ActivateByTrigger();
			EXPECT_EQ(belt.GetStairState(), CTransferBelt::STAIR_RUNNING);
			EXPECT_EQ(NodeTexture(belt), bank.GetTex(1));
			// A running stair moves its load by its full speed on both axes, so speed 100 gives
			// (100, 100), about 141 along the slope.
			EXPECT_EQ(belt.GetTransferVelocity(), zov::core::vector2df(100.f, 100.f));
		}
	}
}

TEST_F(CommonObjectsTest, AFlatBeltCarriesThroughItsTransferShapeAndStandsOnTeeth)
{
	WriteTrackBank(3);
	CTransferBelt belt;
	ASSERT_TRUE(belt.Init(Belt(600, 300, 1, 256, -1).words.data()));
	const std::vector<CTransferBelt::Polygon> polys = belt.BuildPolygons();
	ASSERT_FALSE(polys.empty());
	EXPECT_EQ(polys[0].category, GroundKind::Transfer);
	EXPECT_TRUE(polys[0].withRecord);
	// Rounds the number of 64 long segments to the nearest whole one: a width of 256 gives 4.5,
	// cut to 4 teeth, and so five polygons with the transfer shape in front.
	const int teeth = int(belt.GetArea().getWidth() / 64.f + 0.5f);
	EXPECT_GT(teeth, 0);
	EXPECT_EQ(int(polys.size()), 1 + teeth);
	// Starts at 1 because the first polygon is the transfer shape; the rest are the solid ground
	// under the load.
	for (std::size_t i = 1; i < polys.size(); ++i)
	{
		EXPECT_EQ(polys[i].category, GroundKind::Ground);
		EXPECT_EQ(polys[i].points.size(), 5u);
	}
}

TEST_F(CommonObjectsTest, AStairWithoutItsTextureIsRefused)
{
	WriteTrackBank(1);
	CTransferBelt stair;
	EXPECT_FALSE(stair.Init(Belt(600, 300, 0, 256, 100).words.data())) << "no texture 2";
	EXPECT_EQ(stair.GetNode(), nullptr);
	// Release must also succeed after a refused Init, when there is no node to remove.
	EXPECT_TRUE(stair.Release());
}

TEST_F(CommonObjectsTest, AHeroAndTheSuitRideABeltEitherWay)
{
	plan.banks = [] { WriteTrackBank(3); };
	// Both within the first view.
	plan.files.actors.push_back(Belt(0, 300, 1, 256, -1));
	plan.files.actors.push_back(Belt(400, 300, 1, 256, -150));
	// In play from the start: an activation would put it back on its place.
	ActorRecord suit = qm_test::TestActor(54, 20, 200, 500);
	suit.words[CArmor::kWordAttachActor] = -1;
	plan.files.actors.push_back(suit);
	Start();
	std::vector<CTransferBelt*> belts = FindAll<CTransferBelt>();
	CArmor* armor = Find<CArmor>();
	ASSERT_EQ(belts.size(), 2u);
	ASSERT_TRUE(armor && armor->m_bActive);
	// Sorted from left to right so that index k matches the speeds below, whatever order the level
	// lists its actors in.
	std::sort(belts.begin(), belts.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
	// At 16 ms a frame, the default 150 per second moves a rider 150 * 0.016 = 2.4, and -150 moves
	// him as far to the left.
	const float perFrame[] = {2.4f, -2.4f};
	for (int k = 0; k < 2; ++k)
	{
		SCOPED_TRACE(k);
		const zov::core::rect<float> area = belts[k]->GetArea();
		const float middle = area.getCenter().X;
		// Below it first, so that the camera comes and the belt wakes.
		hero->SetPosition(middle, commonobjects::kFloorY);
		for (int i = 0; i < 300 && !belts[k]->m_bActive; ++i)
			Frame();
		ASSERT_TRUE(belts[k]->m_bActive);
		// Dropped onto the belt, the hero stands and is carried each frame.
		hero->SetPosition(middle, area.UpperLeftCorner.Y - 100.f);
		armor->SetPosition(middle + 40.f, area.UpperLeftCorner.Y - 30.f);
		// Clears what speed the suit still has, from the first belt for instance, so that it drops
		// straight down from rest.
		armor->GetV() = {0.f, 0.f};
		// He may still be in the waiting state from standing on the floor. These frames let him
		// start falling, or the loop below could end before he has reached the belt.
		for (int i = 0; i < 10; ++i)
			Frame();
		int frames = 0;
		while (!(hero->m_pCurrentState == CWormStateWait::GetSingletonPtr() && armor->IsOnGround()) &&
		       frames++ < 100)
			Frame();
		ASSERT_TRUE(hero->IsOnGround());
		for (int i = 0; i < 5; ++i)
		{
			// Both positions are read before the frame, so each pass checks a single frame's carry
			// and no error adds up over the five.
			const float x = hero->GetX(), suitX = armor->GetX();
			Frame();
			EXPECT_NEAR(hero->GetX() - x, perFrame[k], 0.01f) << "frame " << i;
			EXPECT_NEAR(armor->GetX() - suitX, perFrame[k], 0.01f) << "frame " << i;
		}
	}
}

TEST_F(CommonObjectsTest, AWallStopsTheSuitSlidingIntoIt)
{
	// The wall is 40 wide around x 700, so the face the suit meets is at 700 - 20 = 680.
	ActorRecord wall = qm_test::TestActor(101, 20, 700, 450);
	wall.words[CLucencyWall::kWordWidth] = 40;
	wall.words[CLucencyWall::kWordHeight] = 100;
	plan.files.actors.push_back(wall);
	ActorRecord suit = qm_test::TestActor(54, 21, 500, 200);
	suit.words[CArmor::kWordAttachActor] = -1;
	plan.files.actors.push_back(suit);
	Start();
	CArmor* armor = Find<CArmor>();
	ASSERT_TRUE(armor);
	// A hard landing slides it toward +x, into the wall.
	armor->SetPosition(500.f, 100.f);
	armor->GetV() = {0.f, 900.f};
	const zov::core::rect<int> box = armor->GetActorColBox();
	// Half the box's width added to the suit's x gives its leading side, the one that meets the
	// wall.
	const float half = float(box.getWidth()) / 2.f;
	for (int i = 0; i < 120; ++i)
	{
		Frame();
		// Checked after each frame, since a suit that sank into the wall and was pushed out again
		// would pass a check made at the end.
		ASSERT_LE(armor->GetX() + half, 680.f + 0.01f) << "frame " << i;
	}
	// The loop alone would also pass for a suit that stopped short; this shows that it did slide
	// up to the wall.
	EXPECT_NEAR(armor->GetX() + half, 680.f, 1.f) << "against the wall's face";
	EXPECT_FLOAT_EQ(armor->GetY(), commonobjects::kFloorY);
}
