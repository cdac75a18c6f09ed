// The race's streaming starfield layer.
#include "3D/CSpaceLevelSceneNode.h"
#include "FakeTexture.h"
#include "LayerTestDriver.h"
#include "core/zovMath.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

using namespace zov;
using quill::test::LayerTestDriver;

namespace
{
class SpaceLayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new LayerTestDriver();
		smgr = new scene::CSceneManager(driver, nullptr, nullptr);
		node = new CSpaceLevelSceneNode(smgr->getRootSceneNode(), smgr, -1);
		// The root node keeps its own reference, so the pointer stays usable until the scene
		// manager goes in TearDown.
		node->drop();
	}
	void TearDown() override
	{
		smgr->drop();
		driver->drop();
	}
	// The picture's quad: vertices 0 and 3 one edge at u0, 1 and 2 the other at u0 + 1.
	void Paint(video::ITexture* tex, float u0)
	{
		video::SMaterial m;
		m.setTexture(0, tex);
		// Lighting and culling are switched on here so that a test can see render() switch them
		// off.
		m.setFlag(video::EMF_LIGHTING, true);
		m.setFlag(video::EMF_BACK_FACE_CULLING, true);
		video::S3DVertex v[4];
		v[0].TCoords = {u0, 0.f};
		v[1].TCoords = {u0 + 1.f, 0.f};
		v[2].TCoords = {u0 + 1.f, 1.f};
		v[3].TCoords = {u0, 1.f};
		// Two triangles, 0-1-3 and 3-1-2, share the diagonal from 1 to 3.
		const u16 idx[6] = {0, 1, 3, 3, 1, 2};
		node->AppendQuad(m, v, 4, idx, 6);
	}
	// Points into the node's own batch, so it shows the changes render() makes to the coordinates.
	const video::S3DVertex* Quad() const { return node->GetBatchVertices(0); }

	LayerTestDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	CSpaceLevelSceneNode* node = nullptr;
	test::FakeTexture texture;
};
} // namespace

TEST_F(SpaceLayerTest, StartsTiltedASixthOfAHalfTurnAndSetAlphaSetsTheTilt)
{
	EXPECT_FLOAT_EQ(node->m_fScrollStep, 50.f);
	EXPECT_NEAR(node->m_fRotation, core::PI / 6.f, 1e-6f);
	struct Case
	{
		float degrees, radians;
	};
	for (const Case c : {Case{30.f, core::PI / 6.f}, Case{0.f, 0.f}, Case{90.f, core::PI / 2.f}})
	{
		node->SetAlpha(c.degrees);
		EXPECT_NEAR(node->m_fRotation, c.radians, 1e-6f) << c.degrees;
		core::quaternion q;
		// The tilt turns about negative z, so 30 degrees gives Z = -sin(15 degrees), about -0.259,
		// and W about 0.966.
		q.fromAngleAxis(c.radians, core::vector3df(0.f, 0.f, -1.f));
		EXPECT_NEAR(node->getRotation().Z, q.Z, 1e-6f) << c.degrees;
		EXPECT_NEAR(node->getRotation().W, q.W, 1e-6f) << c.degrees;
	}
}

TEST_F(SpaceLayerTest, NothingIsDrawnOrChangedBeforeATexturedPictureIsPainted)
{
	node->render(nullptr);
	EXPECT_FALSE(node->IsBackGroundPainted());
	// A quad without a texture counts as painted, yet render() neither draws it nor scrolls its
	// coordinates.
	Paint(nullptr, -0.9f);
	EXPECT_TRUE(node->IsBackGroundPainted());
	node->render(nullptr);
	EXPECT_TRUE(driver->Draws.empty());
	EXPECT_FLOAT_EQ(Quad()[0].TCoords.X, -0.9f);
	EXPECT_FLOAT_EQ(Quad()[1].TCoords.Y, 0.f);
}

TEST_F(SpaceLayerTest, TheTextureStreamsByTheStepWrappingOnceBelowMinusOne)
{
	// Starting from clamping shows that render() itself sets repeating, which the scroll needs
	// because it samples outside 0 to 1.
	texture.setWrap(video::ETC_CLAMP_TO_EDGE);
	Paint(&texture, -0.9f);
	// Replaces the starting step of 50 with one that takes -0.9 just past -1 in a single frame.
	node->m_fScrollStep = 0.3f;
	node->render(nullptr);
	ASSERT_FALSE(driver->Draws.empty());
	EXPECT_EQ(texture.getWrapS(), video::ETC_REPEAT);
	EXPECT_EQ(texture.getWrapT(), video::ETC_REPEAT);
	// render() changes the material stored in the node, so the flags are checked there.
	const video::SMaterial& m = *node->getMaterial(0);
	EXPECT_FALSE(m.getFlag(video::EMF_LIGHTING));
	EXPECT_TRUE(m.getFlag(video::EMF_ZWRITE_ENABLE));
	EXPECT_FALSE(m.getFlag(video::EMF_BACK_FACE_CULLING));
	// -1.2 wraps to -0.2; the far edge keeps its distance and samples 0.1 in at each end.
	EXPECT_NEAR(Quad()[0].TCoords.X, -0.2f, 1e-6f);
	EXPECT_NEAR(Quad()[3].TCoords.X, -0.2f, 1e-6f);
	// The far edge follows the wrapped near edge one whole texture away: -0.2 + 1 = 0.8.
	EXPECT_NEAR(Quad()[1].TCoords.X, 0.8f, 1e-6f);
	EXPECT_NEAR(Quad()[2].TCoords.X, 0.8f, 1e-6f);
	EXPECT_FLOAT_EQ(Quad()[1].TCoords.Y, 0.1f);
	EXPECT_FLOAT_EQ(Quad()[2].TCoords.Y, 0.9f);
	EXPECT_FLOAT_EQ(Quad()[0].TCoords.Y, 0.f);
	EXPECT_FLOAT_EQ(Quad()[3].TCoords.Y, 1.f);
	// The narrowing is set from the near edge each frame, not added up.
	node->m_fScrollStep = 0.f;
	// With no scroll the second frame must repeat the first; a narrowing that added up would give
	// 0.2 and 0.8.
	node->render(nullptr);
	EXPECT_FLOAT_EQ(Quad()[1].TCoords.Y, 0.1f);
	EXPECT_FLOAT_EQ(Quad()[2].TCoords.Y, 0.9f);
	EXPECT_NEAR(Quad()[0].TCoords.X, -0.2f, 1e-6f);
}
