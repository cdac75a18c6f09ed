// The thorn world's sliding sky layer.
#include "3D/CThornLevelSceneNode.h"
#include "FakeTexture.h"
#include "LayerTestDriver.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

using namespace zov;
using quill::test::LayerTestDriver;

namespace
{
class ThornTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new LayerTestDriver();
		smgr = new scene::CSceneManager(driver, nullptr, nullptr);
		// As in the starfield tests, the root node keeps the layer alive after the drop below.
		node = new CThornLevelSceneNode(smgr->getRootSceneNode(), smgr, 2);
		node->drop();
	}
	void TearDown() override
	{
		smgr->drop();
		driver->drop();
	}
	void Paint(video::ITexture* texture, float u)
	{
		video::SMaterial m;
		m.setTexture(0, texture);
		video::S3DVertex v[4];
		// All four vertices get the same coordinate and no position, so the distinct corners
		// checked later must come from render().
		for (auto& x : v)
			x.TCoords = core::vector2df(u, 0.f);
		const u16 idx[6] = {0, 1, 3, 3, 1, 2};
		node->AppendQuad(m, v, 4, idx, 6);
	}
	const video::S3DVertex* Quad() const { return node->GetBatchVertices(0); }

	LayerTestDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	CThornLevelSceneNode* node = nullptr;
	test::FakeTexture texture;
};
} // namespace

TEST_F(ThornTest, NothingIsDrawnUntilATexturedSkyIsPainted)
{
	EXPECT_FALSE(node->IsBackGroundPainted());
	node->render(nullptr);
	// Being painted isn't enough to be drawn: the quad also needs a texture.
	Paint(nullptr, 0.5f);
	EXPECT_TRUE(node->IsBackGroundPainted());
	node->render(nullptr);
	EXPECT_TRUE(driver->Draws.empty());
	EXPECT_FLOAT_EQ(Quad()[0].TCoords.X, 0.5f) << "an untextured sky is left alone";
}

TEST_F(ThornTest, TheSkySlidesBy037AFrameWrappingIntoOneTexture)
{
	// The sky samples beyond the texture's edge as it slides, so render() must replace clamping
	// with repeating.
	texture.setWrap(video::ETC_CLAMP_TO_EDGE);
	Paint(&texture, 0.5f);
	node->render(nullptr);
	EXPECT_EQ(texture.getWrapS(), video::ETC_REPEAT);
	EXPECT_EQ(texture.getWrapT(), video::ETC_REPEAT);
	ASSERT_FALSE(driver->Draws.empty());
	// 0.5 - 0.37 is 0.13, and the right edge lies one full texture further on, at 1.13.
	EXPECT_NEAR(Quad()[0].TCoords.X, 0.13f, 1e-5f);
	EXPECT_NEAR(Quad()[1].TCoords.X, 1.13f, 1e-5f);
	// render() also places the corners, as Paint() gave none.
	EXPECT_FLOAT_EQ(Quad()[1].Pos.X, 540.f);
	EXPECT_FLOAT_EQ(Quad()[2].Pos.Y, -460.f);
	EXPECT_FLOAT_EQ(Quad()[3].TCoords.Y, 1.f);
	node->render(nullptr);
	EXPECT_NEAR(Quad()[0].TCoords.X, 0.76f, 1e-5f) << "-0.24 wraps to its fraction";
	// The angle goes in as degrees and comes back as radians: 90 becomes half of pi, written here
	// as acos(-1) / 2.
	node->SetAlpha(90.f);
	EXPECT_NEAR(node->GetAlpha(), std::acos(-1.f) / 2.f, 1e-6f);
}
