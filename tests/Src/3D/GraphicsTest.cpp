// The Graphics service's bookkeeping: zoom steps, the visible rectangle of a
// pass, on-screen tests, the UI pass's scale, and where quads go.
#include "GraphicsFixture.h"

#include "video/SGLCallCounts.h"

using namespace zov;
using quill::test::GraphicsPixelTest;

using GraphicsTest = GraphicsPixelTest;

TEST_F(GraphicsTest, ZoomMovesByHalfStepsBetween32And48)
{
	EXPECT_FALSE(graphics->Zoom(false));
	EXPECT_FLOAT_EQ(graphics->GetZoom(), 48.f);
	EXPECT_TRUE(graphics->Zoom(true));
	EXPECT_FLOAT_EQ(graphics->GetZoom(), 47.5f);
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 47.f / 48.f);
	int changes = 0;
	for (int i = 0; i < 32; ++i)
		changes += graphics->Zoom(true);
	EXPECT_EQ(changes, 31);
	EXPECT_FLOAT_EQ(graphics->GetZoom(), 32.f);
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 32.f / 48.f);
	graphics->ResetWorldScale();
	EXPECT_FLOAT_EQ(graphics->GetZoom(), 48.f);
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 1.f);
}

TEST_F(GraphicsTest, ZoomBungeeEasesTheScaleOneStepTowardItsTarget)
{
	// A wide spread aims far below 1: each call steps 1/48 down.
	graphics->ZoomBungee(0, 1e6f, 0, 1e6f);
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 1.f - 1.f / 48.f);
	for (int i = 0; i < 100; ++i)
		EXPECT_TRUE(graphics->ZoomBungee(0, 1e6f, 0, 1e6f));
	const f32 settled = graphics->GetWorldScale();
	EXPECT_GT(settled, 0.3f);
	EXPECT_LT(settled, 0.4f);
	// A short spread is clamped up to the minimum distance, whose target is 1.
	for (int i = 0; i < 100; ++i)
		graphics->ZoomBungee(0, 0, 0, 1e6f);
	EXPECT_NEAR(graphics->GetWorldScale(), 1.f, 1.f / 48.f);
}

TEST_F(GraphicsTest, VisibleRectangleOfAPass)
{
	const struct
	{
		int zoomOutSteps;
		f32 x, y;
		core::rect<s32> visible;
	} cases[] = {
	    {0, 0, 0, {-1, -1, 1281, 721}},
	    {0, 100, 50, {99, -51, 1381, 671}},
	    // Scale 47/48: the horizontal margin comes from the height, the vertical from the width.
	    {1, 0, 0, {-16, -28, 1296, 748}},
	};
	for (const auto& c : cases)
	{
		graphics->ResetWorldScale();
		for (int i = 0; i < c.zoomOutSteps; ++i)
			graphics->Zoom(true);
		graphics->Start2DRender(c.x, c.y);
		EXPECT_EQ(graphics->GetVisibleRect(), c.visible) << c.zoomOutSteps << " " << c.x;
		graphics->End2DRender();
	}
	// A UI pass sees the unzoomed screen whatever the world zoom.
	graphics->StartUIRender();
	EXPECT_EQ(graphics->GetVisibleRect(), core::rect<s32>(-1, -1, 1281, 721));
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 1.f);
	graphics->EndUIRender();
	EXPECT_FLOAT_EQ(graphics->GetWorldScale(), 47.f / 48.f);
	EXPECT_FLOAT_EQ(graphics->GetZoom(), 47.5f);
}

TEST_F(GraphicsTest, RectanglesOnScreenOverlapStrictly)
{
	graphics->Start2DRender(0, 0);
	const struct
	{
		core::rect<float> r;
		bool onScreen;
	} world[] = {
	    {{-10, -10, 10, 10}, true},
	    // Right edge on the visible left edge (-641 + 640 = -1): off screen.
	    {{-700, 0, -641, 10}, false},
	    {{-700, 0, -640.5f, 10}, true},
	    {{641, 0, 700, 10}, false},
	    {{0, 361, 10, 400}, false},
	    {{0, 360, 10, 400}, true},
	};
	for (const auto& c : world)
		EXPECT_EQ(graphics->IsRectInScreen(c.r), c.onScreen)
		    << c.r.UpperLeftCorner.X << "," << c.r.LowerRightCorner.X;
	graphics->End2DRender();

	// A UI pass tests screen coordinates as they are.
	graphics->StartUIRender();
	EXPECT_TRUE(graphics->IsRectInScreen(core::rect<float>(1200, 700, 1300, 800)));
	EXPECT_FALSE(graphics->IsRectInScreen(core::rect<float>(-50, 0, -1, 10)));
	graphics->EndUIRender();
}

TEST_F(GraphicsTest, BatchedQuadsNeverTouchTheDriver)
{
	video::ITexture* red = solid("red", 0xFFFF0000);
	graphics->StartUIRender();
	video::getGLCallCounts().reset();
	const u32 drawCalls = driver->getDrawCallCount();
	zov::video::S3DVertex v[4];
	v[0].Pos = core::vector3df(10, 20, 0);
	v[0].TCoords = core::vector2df(0, 0.25f);
	RenderFX fx;
	fx.m_vOffset[0] = 0.5f;
	graphics->RenderQuadPerspective(v, red, &fx, false);
	graphics->RenderQuadPerspective(nullptr, red, &fx, false);
	EXPECT_EQ(video::getGLCallCounts().DrawCalls, 0u);
	EXPECT_EQ(video::getGLCallCounts().TextureBinds, 0u);
	EXPECT_EQ(driver->getDrawCallCount(), drawCalls);

	// Moved into driver space in the caller's array, v offset added, z lowered by the layer.
	EXPECT_FLOAT_EQ(v[0].Pos.X, 10.f - 640.f);
	EXPECT_FLOAT_EQ(v[0].Pos.Y, 360.f - 20.f);
	EXPECT_FLOAT_EQ(v[0].Pos.Z, -0.01f);
	EXPECT_FLOAT_EQ(v[0].TCoords.Y, 0.75f);
	ASSERT_EQ(layer->getMaterialCount(), 1u);
	const video::SMaterial& m = *layer->getMaterial(0);
	EXPECT_EQ(static_cast<u32>(m.getMaterialType()), 27u);
	EXPECT_EQ(m.getTexture(0), red);
	EXPECT_FLOAT_EQ(m.getParam1(), 1.f / 255.f);
	EXPECT_FALSE(m.getFlag(video::EMF_LIGHTING));
	EXPECT_FALSE(m.getFlag(video::EMF_ZBUFFER));
	EXPECT_FALSE(m.getFlag(video::EMF_BACK_FACE_CULLING));
	// Textures of quads are sampled linearly.
	EXPECT_EQ(red->getMinFilter(), 1);
	EXPECT_EQ(red->getMagFilter(), 1);
	graphics->EndUIRender();
	EXPECT_EQ(graphics->m_batchLayer, nullptr);
	EXPECT_FALSE(graphics->m_batchEnabled);
	// The pass's end drew the quad and emptied the layer.
	EXPECT_EQ(layer->GetBatchVertexCount(0), 0u);
}

TEST_F(GraphicsTest, LevelEndRockClampsAndSamplesUnfiltered)
{
	video::ITexture* rock = solid("rock", 0xFFFF0000);
	gRenderingLevelEndRock = true;
	graphics->StartUIRender();
	zov::video::S3DVertex v[4];
	graphics->RenderQuadPerspective(v, rock, nullptr, false);
	graphics->EndUIRender();
	gRenderingLevelEndRock = false;
	EXPECT_EQ(rock->getWrapS(), video::ETC_CLAMP_TO_EDGE);
	EXPECT_EQ(rock->getWrapT(), video::ETC_CLAMP_TO_EDGE);
	EXPECT_EQ(rock->getMinFilter(), 0);
	EXPECT_EQ(rock->getMagFilter(), 0);
}

TEST_F(GraphicsTest, PassesSetUpTheCameraAndTheLayer)
{
	scene::ICameraSceneNode* camera = smgr->getActiveCamera();
	ASSERT_NE(camera, nullptr);
	EXPECT_FLOAT_EQ(camera->getFOV(), 0.4712389f);
	// Textures loaded from now on get no mip-maps.
	EXPECT_FALSE(driver->getOption(video::EDO_CREATE_MIPMAPS));
	EXPECT_NEAR(graphics->GetFocalLength(nullptr), 360.f / std::tan(0.4712389f / 2.f), 1e-3f);

	layer->setPosition(core::vector3df(0, 0, 330));
	layer->updateAbsolutePosition();
	graphics->Start2DRender(0, 0);
	EXPECT_TRUE(camera->isOrthogonal());
	EXPECT_FLOAT_EQ(camera->getFOV(), 360.f);
	EXPECT_EQ(graphics->m_batchLayer, layer);
	EXPECT_TRUE(graphics->m_batchEnabled);
	EXPECT_TRUE(graphics->m_drawDirect);
	EXPECT_EQ(graphics->m_materialMode, Graphics::MATERIAL_MODE_FRESH);
	EXPECT_EQ(layer->getAbsolutePosition(), core::vector3df(0, 0, 0));
	graphics->End2DRender();
	EXPECT_EQ(graphics->GetSafeRect(), core::rect<s32>(95, 53, 1183, 665));
	EXPECT_FLOAT_EQ(graphics->GetDimScale(core::dimension2d<s32>(480, 320)), 2.25f);
}
