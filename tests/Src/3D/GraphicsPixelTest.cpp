// What the Graphics service and the game's material renderers put on a headless
// 320 x 480 GL ES 1.1 target turned to landscape (orientation 3): drawing
// space placement in UI and world passes, zoom, layer alpha, rectangles, lines
// and the additive and font materials.
#include "GraphicsFixture.h"

#include <cstdlib>

using namespace zov;
using quill::test::GraphicsPixelTest;

namespace
{
// Pixels read back from the target are 0xRRGGBBAA, so opaque alpha is the low byte. Textures,
// vertices and fills take 0xAARRGGBB instead, where opaque red is 0xFFFF0000.
constexpr u32 Black = 0x000000FFu;
constexpr u32 Red = 0xFF0000FFu;

// Channel c (0 red .. 3 alpha) of an RGBA8 pixel.
int channel(u32 rgba, int c)
{
	// Red is the top byte: channel 0 shifts by 24 and channel 3 by 0, so channel 1 of 0x00FF00FF
	// is 255.
	return static_cast<int>((rgba >> (24 - 8 * c)) & 0xFF);
}
} // namespace

TEST_F(GraphicsPixelTest, MaterialTypesAfterTheBuiltInOnesAreTheGameRenderers)
{
	const char* names[4] = {"VK vertex alpha trans", "VK Font", "VK shoot material", "VK sunlight material"};
	// The loop reads up to index 27 + 3 = 30, so 31 renderers must exist before it starts.
	ASSERT_GE(driver->getMaterialRendererCount(), 31u);
	for (u32 i = 0; i < 4; ++i)
	{
		// The order counts as well as the names, since materials pick their renderer by number;
		// batched quads, for one, carry type 27.
		EXPECT_STREQ(driver->getMaterialRendererName(27 + i), names[i]);
		ASSERT_NE(driver->getMaterialRenderer(27 + i), nullptr);
		EXPECT_TRUE(driver->getMaterialRenderer(27 + i)->isTransparent());
	}
	EXPECT_FALSE(InitVideoDriver(nullptr));
}

TEST_F(GraphicsPixelTest, UIPassPlacesDrawingSpaceOnTheLandscapeScreen)
{
	video::ITexture* red = solid("red", 0xFFFF0000);
	// Rectangles of drawing space and a point inside and just outside each.
	const struct
	{
		core::rect<float> r;
		// (inX, inY) must show the square and (outX, outY) the clear colour. design() takes (640,
		// 360) to the landscape point (240, 160), which is the target pixel (159, 240).
		float inX, inY, outX, outY;
	} cases[] = {
	    {{630, 350, 650, 370}, 640, 360, 655, 360},     // the centre
	    {{100, 0, 145, 45}, 110, 10, 150, 10},          // the screen's top left
	    {{1135, 675, 1180, 720}, 1170, 710, 1130, 710}, // its bottom right
	    {{300, 500, 340, 540}, 320, 520, 320, 550},
	};
	for (const auto& c : cases)
	{
		// Each case clears its own frame, so a square left by an earlier case can't satisfy a
		// later one.
		beginFrame();
		graphics->StartUIRender();
		quad(c.r, red);
		// The end of the pass draws the queued quad, so it has to come before endFrame(), which
		// clears the layer's buffers.
		graphics->EndUIRender();
		endFrame();
		EXPECT_EQ(design(c.inX, c.inY), Red) << c.inX << "," << c.inY;
		// The outer points lie at least 5 units, a little over 2 pixels, from the square, so the
		// truncation in design() can't move them onto it.
		EXPECT_EQ(design(c.outX, c.outY), Black) << c.outX << "," << c.outY;
	}
}

TEST_F(GraphicsPixelTest, WorldPassIsCentredOnTheCameraAndZoomed)
{
	video::ITexture* red = solid("red", 0xFFFF0000);
	// Camera centre (500, 300): callers pass its y negated.
	const auto drawTwoSquares = [&]
	{
		beginFrame();
		graphics->Start2DRender(500.f, -300.f);
		quad(core::rect<float>(490, 290, 510, 310), red);
		// The camera centre shows at 640, so this square, 200 to the right of it, shows at 640 +
		// 200 = 840.
		quad(core::rect<float>(690, 290, 710, 310), red);
		graphics->End2DRender();
		endFrame();
	};
	drawTwoSquares();
	EXPECT_EQ(design(640, 360), Red);
	EXPECT_EQ(design(840, 360), Red);
	EXPECT_EQ(design(740, 360), Black);

	// Zoomed out to 32/48: level distances shrink about the centre.
	while (graphics->Zoom(true))
	{
	}
	// The loop above ends because Zoom returns false once the zoom can go no further; the
	// positions below depend on the scale it stops at.
	ASSERT_FLOAT_EQ(graphics->GetWorldScale(), 32.f / 48.f);
	drawTwoSquares();
	EXPECT_EQ(design(640, 360), Red);
	// 200 * 32 / 48 is 133.3, so the second square moves in to about x = 773 and leaves its old
	// place at 840 black.
	EXPECT_EQ(design(640 + 200.f * 32 / 48, 360), Red);
	EXPECT_EQ(design(840, 360), Black);
}

TEST_F(GraphicsPixelTest, LayerAlphaDrawsQuadsHalfOpaqueWhateverTheirVertexAlpha)
{
	video::ITexture* white = solid("white", 0xFFFFFFFF);
	// One opaque and one quarter-opaque vertex colour must give the same grey; if vertex alpha
	// still counted, the second would come out much darker.
	for (u32 vertexColor : {0xFFFFFFFFu, 0x40FFFFFFu})
	{
		layer->SetLayerAlpha(128);
		beginFrame();
		graphics->StartUIRender();
		quad(core::rect<float>(600, 320, 680, 400), white, vertexColor);
		graphics->EndUIRender();
		endFrame();
		// White at 128 / 255 over black gives 128 in each colour channel. The tolerance of 2
		// allows for rounding in the blend.
		const u32 p = design(640, 360);
		for (int c = 0; c < 3; ++c)
			EXPECT_NEAR(channel(p, c), 128, 2) << std::hex << vertexColor;
	}
	// At full layer alpha the texture and vertex alphas govern.
	layer->SetLayerAlpha(255);
	beginFrame();
	graphics->StartUIRender();
	quad(core::rect<float>(600, 320, 680, 400), white, 0x40FFFFFF);
	graphics->EndUIRender();
	endFrame();
	// Vertex alpha 0x40 is 64, so white over black now gives 64 where the layer alpha gave 128.
	EXPECT_NEAR(channel(design(640, 360), 0), 64, 2);
}

TEST_F(GraphicsPixelTest, QuadsWithoutTheBatchAreDrawnAtOnceOrDropped)
{
	video::ITexture* red = solid("red", 0xFFFF0000);
	beginFrame();
	graphics->StartUIRender();
	// This has to follow StartUIRender, which turns batching on for the pass.
	graphics->m_batchEnabled = false;
	quad(core::rect<float>(600, 320, 680, 400), red);
	// With both switches off a quad is neither queued nor drawn, so the second rectangle, 200 to
	// 280 across, must stay black at 240.
	graphics->m_drawDirect = false;
	quad(core::rect<float>(200, 320, 280, 400), red);
	graphics->EndUIRender();
	endFrame();
	EXPECT_EQ(layer->getMaterialCount(), 0u);
	EXPECT_EQ(design(640, 360), Red);
	EXPECT_EQ(design(240, 360), Black);
}

TEST_F(GraphicsPixelTest, FilledRectanglesAndLinesInScreenSpace)
{
	beginFrame();
	graphics->StartUIRender();
	graphics->Fill2DRect(core::rect<float>(540, 260, 740, 460), 0xFF00FF00, 0.f, false);
	// The same digits as Red above, but a colour argument is in ARGB order, so this is opaque blue
	// and reads back as 0x0000FFFF.
	graphics->DrawLine(core::vector2df(100, 100), core::vector2df(1180, 100), 0xFF0000FF);
	graphics->EndUIRender();
	endFrame();
	EXPECT_EQ(design(640, 360), 0x00FF00FFu);
	EXPECT_EQ(design(520, 360), Black);
	EXPECT_EQ(design(760, 360), Black);
	// The line is one pixel wide: one of the columns next to y = 100 shows it.
	int blue = 0;
	// 100 / 2.25 is 44.4, so landscape rows 43 to 46 surround the line whichever way it rounds.
	// The turn makes each of these rows a column of the target.
	for (s32 y = 43; y <= 46; ++y)
		blue += logical(200, y) == 0x0000FFFFu;
	EXPECT_EQ(blue, 1);
	EXPECT_EQ(design(640, 200), Black);
}

TEST_F(GraphicsPixelTest, SeeThroughFillsCoverByTheirAlpha)
{
	// Fades and dims: a white fill from transparent to opaque over black.
	const struct
	{
		// The fill is ARGB and the expected pixel RGBA. White at alpha 0x80 over black gives 255 *
		// 128 / 255 = 128, which is 0x80 in each colour channel.
		u32 fill, seen;
	} cases[] = {
	    {0x00FFFFFF, Black}, {0x80FFFFFF, 0x808080FFu}, {0xFFFFFFFF, 0xFFFFFFFFu}, {0x80000000, Black}};
	for (const auto& c : cases)
	{
		beginFrame();
		graphics->StartUIRender();
		graphics->Fill2DRect(core::rect<float>(0, 0, 1280, 720), c.fill, 0.f, false);
		graphics->EndUIRender();
		endFrame();
		// Shifts 24, 16 and 8 compare red, green and blue; the target's alpha is left out.
		const u32 seen = design(640, 360);
		for (int shift : {24, 16, 8})
			EXPECT_NEAR(int(seen >> shift & 0xFF), int(c.seen >> shift & 0xFF), 2) << std::hex << c.fill;
	}
}

TEST_F(GraphicsPixelTest, ShootMaterialAddsLightWeightedByTheFrameAlpha)
{
	video::ITexture* red = solid("red", 0xFFC00000);
	// The alpha already in the frame weights the added light: at 0 the red of the texture
	// vanishes, at 255 all of its 0xC0 arrives.
	for (u32 clearAlpha : {0u, 255u})
	{
		// beginFrame() always clears to opaque black, so this test clears by itself to choose the
		// alpha and a blue background.
		driver->beginScene();
		driver->setClearColor(video::SColor(clearAlpha, 0, 0, 64));
		driver->clearBuffers(video::ECBF_ALL);
		graphics->StartUIRender();
		graphics->m_batchEnabled = false;
		// Set after the pass has started, so that the quad is drawn with the material filled in
		// below.
		graphics->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
		graphics->m_material = video::SMaterial();
		graphics->m_material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(VKMT_SHOOT));
		graphics->m_material.setFlag(video::EMF_LIGHTING, false);
		quad(core::rect<float>(600, 320, 680, 400), red);
		graphics->EndUIRender();
		driver->endScene();
		const u32 p = design(640, 360);
		EXPECT_NEAR(channel(p, 0), clearAlpha ? 0xC0 : 0, 2) << clearAlpha;
		// The blue of the background stays at 64 in both cases, because the light is added to it
		// and doesn't replace it.
		EXPECT_NEAR(channel(p, 2), 64, 2) << clearAlpha;
	}
}

TEST_F(GraphicsPixelTest, FontMaterialAddsTheSecondTexture)
{
	// Pure red and pure blue keep the two textures apart: each colour channel of the result tells
	// what one of them gave.
	video::ITexture* glyph = solid("glyph", 0xFFFF0000);
	video::ITexture* overlay = solid("overlay", 0xFF0000FF);
	beginFrame();
	graphics->StartUIRender();
	graphics->m_batchEnabled = false;
	graphics->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
	graphics->m_material = video::SMaterial();
	graphics->m_material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(VKMT_FONT));
	graphics->m_material.setFlag(video::EMF_LIGHTING, false);
	graphics->m_material.setTexture(1, overlay);
	// The grey vertex colour scales only the first texture: red becomes 255 * 128 / 255 = 128,
	// while the second texture adds its full 255 of blue.
	quad(core::rect<float>(600, 320, 680, 400), glyph, 0xFF808080);
	graphics->EndUIRender();
	endFrame();
	const u32 p = design(640, 360);
	EXPECT_NEAR(channel(p, 0), 128, 2);
	EXPECT_NEAR(channel(p, 1), 0, 2);
	EXPECT_NEAR(channel(p, 2), 255, 2);
}
