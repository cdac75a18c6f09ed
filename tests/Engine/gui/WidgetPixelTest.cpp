// What the fader, the image, the mesh viewer and a window holding a check box
// and a list put on screen through the OpenGL ES driver on a headless context.
#include "PixelFixture.h"

#include "../../../tools/builtinfont/IconMasks.h"

#include <gtest/gtest.h>

#include <string>

using namespace zov;
using core::rect;

namespace
{
using zov::test::blue;
using zov::test::green;
using zov::test::red;

// Draws widgets for real and reads single pixels back, picking points just inside and just outside
// the expected edges. Most tests add an element, call `drawGUI` with a background colour and then
// compare; the mesh viewer test runs the scene by hand because it also sets transforms and checks
// the viewport. Colours go in as ARGB, but `pixel()` answers as RGBA, so opaque black reads
// 0x000000FF. The clock is set before the base class builds its device, which gives timed widgets
// a known start.
class WidgetPixelTest : public zov::test::PixelTest
{
protected:
	void SetUp() override
	{
		os::Timer::setTime(100000);
		PixelTest::SetUp();
	}

	video::ITexture* solid(const char* name, s32 w, s32 h, u32 argb) { return gl.solid(name, argb, w, h); }
};
} // namespace

TEST_F(WidgetPixelTest, FadeOutAQuarterThroughCoversWithAlpha63)
{
	gui::IGUIInOutFader* fader = env->addInOutFader();
	fader->fadeOut(1000);
	// 250 of 1000 milliseconds have passed since the fade began at 100000: 255 × 0.25 = 63.75, cut
	// to 63.
	os::Timer::setTime(100250);
	drawGUI(0xFFFFFFFF);
	// Black at alpha 63 over white leaves 255 - 63.
	for (const auto& at : {core::position2d<s32>(5, 5), core::position2d<s32>(160, 240),
	                       core::position2d<s32>(Width - 2, Height - 2)})
	{
		const u32 p = pixel(at.X, at.Y);
		// One step of tolerance leaves room for rounding in the blend.
		EXPECT_NEAR(red(p), 192, 1) << at.X << "," << at.Y;
		EXPECT_NEAR(green(p), 192, 1);
		EXPECT_NEAR(blue(p), 192, 1);
	}
	// After the end it covers completely.
	os::Timer::setTime(102000);
	drawGUI(0xFFFFFFFF);
	EXPECT_EQ(pixel(160, 240), 0x000000FFu);
}

TEST_F(WidgetPixelTest, ImageCoversItsTextureOrAllOfItselfWhenScaled)
{
	video::ITexture* texture = solid("red64x32", 64, 32, 0xFFFF0000);
	ASSERT_NE(texture, nullptr);
	gui::IGUIImage* image = env->addImage(rect<s32>(50, 60, 150, 160));
	image->setImage(texture);

	// Opaque red in RGBA order; a blended or neighbouring colour counts as not covered.
	auto covered = [&](s32 x, s32 y) { return pixel(x, y) == 0xFF0000FFu; };
	drawGUI(0xFF000000);
	EXPECT_TRUE(covered(50, 60));
	// The last texel: 50 + 64 - 1 and 60 + 32 - 1. Unscaled, the picture keeps its size in the
	// element's upper left corner, and the next column and row stay black.
	EXPECT_TRUE(covered(113, 91));
	EXPECT_FALSE(covered(114, 70));
	EXPECT_FALSE(covered(60, 92));
	EXPECT_FALSE(covered(149, 159));

	image->setScaleImage(true);
	drawGUI(0xFF000000);
	for (const auto& at : {core::position2d<s32>(50, 60), core::position2d<s32>(149, 60),
	                       core::position2d<s32>(50, 159), core::position2d<s32>(149, 159)})
		EXPECT_TRUE(covered(at.X, at.Y)) << at.X << "," << at.Y;
	// The lower right corner of a rectangle is exclusive, so 149 and 159 are the last pixels
	// covered.
	EXPECT_FALSE(covered(150, 100));
	EXPECT_FALSE(covered(100, 160));
}

TEST_F(WidgetPixelTest, MeshViewerDrawsInsideItsFrameAndRestoresTheViewport)
{
	// One triangle over the whole clip space, white, unlit.
	auto* buffer = new scene::SMeshBuffer();
	const video::SColor white(0xFFFFFFFF);
	// The corners at 3 lie outside the clip square on purpose: the long side runs through (1, 1),
	// so one triangle fills the square.
	buffer->Vertices.push_back(video::S3DVertex(-1, -1, 0, 0, 0, -1, white, 0, 0));
	buffer->Vertices.push_back(video::S3DVertex(3, -1, 0, 0, 0, -1, white, 0, 0));
	buffer->Vertices.push_back(video::S3DVertex(-1, 3, 0, 0, 0, -1, white, 0, 0));
	for (u16 i = 0; i < 3; ++i)
		buffer->Indices.push_back(i);
	auto* mesh = new scene::SMesh();
	mesh->addMeshBuffer(buffer);
	// The mesh holds its own reference, so the creator's is given up; the mesh and the animated
	// mesh are handed on in the same way.
	buffer->drop();
	auto* animated = new scene::SAnimatedMesh(mesh);
	mesh->drop();

	gui::IGUIMeshViewer* viewer = env->addMeshViewer(rect<s32>(100, 100, 200, 180));
	viewer->setMesh(animated);
	animated->drop();
	video::SMaterial material;
	material.setFlag(video::EMF_LIGHTING, false);
	// Without culling the triangle shows whichever way it is wound, and without lighting its
	// vertex colour arrives unchanged.
	material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	viewer->setMaterial(material);

	driver->beginScene();
	driver->setClearColor(video::SColor(0xFF000000));
	driver->clearBuffers(video::ECBF_ALL);
	const rect<s32> before = driver->getViewPort();
	// With identity matrices the vertex positions are clip coordinates already.
	driver->setTransform(video::ETS_VIEW, core::matrix4());
	driver->setTransform(video::ETS_PROJECTION, core::matrix4());
	env->drawAll();
	EXPECT_EQ(driver->getViewPort(), before);
	driver->endScene();

	EXPECT_EQ(pixel(150, 140), 0xFFFFFFFFu);
	// Close to two opposite corners of the viewer. The four black points below lie 10 pixels
	// outside its four sides, where the triangle would show if the viewport were not narrowed.
	EXPECT_EQ(pixel(102, 102), 0xFFFFFFFFu);
	EXPECT_EQ(pixel(197, 177), 0xFFFFFFFFu);
	EXPECT_EQ(pixel(90, 140), 0x000000FFu);
	EXPECT_EQ(pixel(210, 140), 0x000000FFu);
	EXPECT_EQ(pixel(150, 90), 0x000000FFu);
	EXPECT_EQ(pixel(150, 190), 0x000000FFu);
}

TEST_F(WidgetPixelTest, WindowWithACheckedBoxAndAListMatchesTheSkin)
{
	gui::IGUISkin* classic = env->createSkin(gui::EGST_WINDOWS_CLASSIC);
	env->setSkin(classic);
	// The environment keeps the skin, so the creator's reference can go; it is fetched again for
	// use.
	classic->drop();
	gui::IGUISkin* skin = env->getSkin();
	const struct
	{
		gui::EGUI_DEFAULT_COLOR which;
		u32 argb;
	} colors[] = {
	    {gui::EGDC_3D_FACE, 0xFF808080},        {gui::EGDC_3D_SHADOW, 0xFF404040},
	    {gui::EGDC_3D_DARK_SHADOW, 0xFF202020}, {gui::EGDC_3D_HIGH_LIGHT, 0xFFF0F0F0},
	    {gui::EGDC_3D_LIGHT, 0xFFC0C0C0},       {gui::EGDC_ACTIVE_CAPTION, 0xFF2040C0},
	    {gui::EGDC_HIGH_LIGHT, 0xFF10A010},
	};
	// The values all differ, so a pixel tells which skin colour painted it.
	for (const auto& c : colors)
		skin->setColor(c.which, video::SColor(c.argb));
	// Moves alpha from the top byte to the bottom: 0xFF2040C0 becomes 0x2040C0FF.
	auto rgba = [](u32 argb) { return (argb << 8) | (argb >> 24); };

	gui::IGUIWindow* window = env->addWindow(rect<s32>(20, 20, 300, 240), false, L"Options");
	env->addCheckBox(true, rect<s32>(10, 30, 150, 60), window, 1, L"Sound");
	gui::IGUIListBox* list = env->addListBox(rect<s32>(160, 30, 270, 200), window, 2, true);
	list->addItem(L"Apple");
	list->addItem(L"Banana");
	list->setSelected(1);
	drawGUI(0xFF000000);

	// The window's body is the face colour.
	EXPECT_EQ(pixel(25, 100), rgba(0xFF808080));
	EXPECT_EQ(pixel(290, 230), rgba(0xFF808080));

	// The check box's square (30, 56)-(48, 74): sunken edges, the active-caption inside,
	// and the check mark's black strokes on it.
	EXPECT_EQ(pixel(30, 56), rgba(0xFF404040));
	EXPECT_EQ(pixel(31, 57), rgba(0xFF202020));
	int mark = 0;
	// The square without its two-pixel edges, 14 × 14. A pixel is either a black stroke or the
	// fill, so stray colours fail too.
	for (s32 y = 58; y < 72; ++y)
		for (s32 x = 32; x < 46; ++x)
		{
			const u32 p = pixel(x, y);
			if (p == 0x000000FFu)
				++mark;
			else
				EXPECT_EQ(p, rgba(0xFF2040C0)) << x << "," << y;
		}
	int expectedMark = 0;
	for (const builtinfont::IconMask& m : builtinfont::IconMasks)
		if (std::string(m.name) == "checkBoxChecked")
			for (const char* row : m.rows)
				for (const char* c = row; c && *c; ++c)
					expectedMark += *c == '#';
	EXPECT_EQ(mark, expectedMark);

	// The list: high-light background, the selected second row in the high-light colour.
	const s32 rowHeight = static_cast<gui::CGUIListBox*>(list)->getItemHeight();
	// With a height of zero the three points below would fall on the same pixel.
	ASSERT_GT(rowHeight, 0);
	EXPECT_EQ(pixel(182, 50 + rowHeight / 2), rgba(0xFFF0F0F0));
	EXPECT_EQ(pixel(182, 50 + rowHeight + rowHeight / 2), rgba(0xFF10A010));
	// Below the two items, where the list has no row to draw.
	EXPECT_EQ(pixel(182, 50 + 3 * rowHeight), rgba(0xFFF0F0F0));
}
