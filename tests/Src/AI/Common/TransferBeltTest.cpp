// The walkway belt and the moving stair: their speed and kind from the
// record, the stair's textures when stopped and started, the shapes they put
// into the physics world and a bank they cannot use.
#include "CommonObjectsFixture.h"

#include "3D/CConveyBeltSceneNode.h"
#include "AI/Common/CTransferBelt.h"
#include "BankFixture.h"
#include "Utility/Celbank.h"

namespace
{
using commonobjects::CommonObjectsTest;

// Module 0 is one 64 long segment of a 32 thick belt; images 1 and 2 are the
// stair's textures.
void WriteTrackBank(int images)
{
	std::string m;
	for (int i = 0; i < images; ++i)
		m += "image p_track" + std::to_string(i) + ".png\n";
	m += "module seg 0 0 0 64 32\nframe -\n  piece seg 0 0\nanim -\n  show 0 2\n";
	bankfixture::WriteBank("data/2d/lv05/track.celpack", m, 64, 32);
	for (int i = 0; i < images; ++i)
		bankfixture::WritePng("data/2d/lv05/p_track" + std::to_string(i) + ".png", 64, 32);
}

ActorRecord Belt(int x, int y, int type, int length, int speed)
{
	ActorRecord r = qm_test::TestActor(74, 50 + x, x, y);
	r.words[CTransferBelt::kWordType] = static_cast<int16_t>(type);
	r.words[CTransferBelt::kWordLength] = static_cast<int16_t>(length);
	r.words[CTransferBelt::kWordSpeed] = static_cast<int16_t>(speed);
	return r;
}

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
	const Case cases[] = {{1, -1, false, {150.f, 0.f}, true},
	                      {1, -150, false, {-150.f, 0.f}, false},
	                      {7, 200, false, {200.f, 0.f}, true},
	                      {0, 100, true, {0.f, 0.f}, true}};
	for (const Case& c : cases)
	{
		CTransferBelt belt;
		ASSERT_TRUE(belt.Init(Belt(600, 300, c.type, 256, c.speed))) << c.type << " " << c.speed;
		EXPECT_EQ(belt.IsStair(), c.stair);
		EXPECT_EQ(belt.GetTransferVelocity(), c.carry) << c.type << " " << c.speed;
		EXPECT_EQ(belt.IsFace2Right(), c.faceRight);
		if (c.stair)
		{
			const Celbank& bank = *belt.GetSprite().GetCelbankPtr();
			EXPECT_EQ(NodeTexture(belt), bank.GetTex(2)) << "a stair starts stopped";
			belt.ActivateByTrigger();
			EXPECT_EQ(belt.GetStairState(), CTransferBelt::STAIR_RUNNING);
			EXPECT_EQ(NodeTexture(belt), bank.GetTex(1));
			EXPECT_EQ(belt.GetTransferVelocity(), zov::core::vector2df(100.f, 100.f));
		}
	}
}

TEST_F(CommonObjectsTest, AFlatBeltCarriesThroughItsTransferShapeAndStandsOnTeeth)
{
	WriteTrackBank(3);
	CTransferBelt belt;
	ASSERT_TRUE(belt.Init(Belt(600, 300, 1, 256, -1)));
	const std::vector<CTransferBelt::Polygon> polys = belt.BuildPolygons();
	ASSERT_FALSE(polys.empty());
	EXPECT_EQ(polys[0].category, CTransferBelt::kTransferCategory);
	EXPECT_TRUE(polys[0].withRecord);
	const int teeth = int(belt.GetArea().getWidth() / 64.f + 0.5f);
	EXPECT_GT(teeth, 0);
	EXPECT_EQ(int(polys.size()), 1 + teeth);
	for (std::size_t i = 1; i < polys.size(); ++i)
	{
		EXPECT_EQ(polys[i].category, CTransferBelt::kGroundCategory);
		EXPECT_EQ(polys[i].points.size(), 5u);
	}
}

TEST_F(CommonObjectsTest, AStairWithoutItsTextureIsRefused)
{
	WriteTrackBank(1);
	CTransferBelt stair;
	EXPECT_FALSE(stair.Init(Belt(600, 300, 0, 256, 100))) << "no texture 2";
	EXPECT_EQ(stair.GetNode(), nullptr);
	EXPECT_TRUE(stair.Release());
}
