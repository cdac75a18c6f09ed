// What the sky box, the billboard text and a mesh node put on screen through the OpenGL ES
// driver on a headless context.
#include "HeadlessSceneTest.h"
#include "NodeKindTestHelpers.h"

#include <gtest/gtest.h>

using zov::s32;
using zov::u32;
using zov::core::dimension2d;
using zov::core::vector3df;
namespace scene = zov::scene;
namespace video = zov::video;

namespace
{
constexpr s32 Width = 320;
constexpr s32 Height = 480;

class NodePixelTest : public zov::test::HeadlessSceneTest<Width, Height>
{
protected:
	void drawFrame() { gl.drawScene(); }

	// RGBA8 as 0xRRGGBBAA, rows counted from the top.
	u32 pixel(s32 x, s32 y) const { return gl.pixel(x, y); }
};
} // namespace

TEST_F(NodePixelTest, SkyBoxShowsTheFaceTheCameraLooksAt)
{
	// ARGB textures and the RGBA pixels they give.
	const u32 argb[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
	const u32 rgba[6] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF, 0x00FFFFFF, 0xFF00FFFF};
	video::ITexture* t[6];
	const char* names[6] = {"top", "bottom", "left", "right", "front", "back"};
	for (int i = 0; i < 6; ++i)
		t[i] = solid(names[i], argb[i]);
	smgr->addSkyBoxSceneNode(t[0], t[1], t[2], t[3], t[4], t[5]);
	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNode(nullptr, vector3df(0, 0, 0), vector3df(0, 0, 100));

	const struct
	{
		vector3df target;
		vector3df up;
		int texture;
	} views[] = {{{0, 0, 100}, {0, 1, 0}, 5},  {{0, 0, -100}, {0, 1, 0}, 4}, {{100, 0, 0}, {0, 1, 0}, 2},
	             {{-100, 0, 0}, {0, 1, 0}, 3}, {{0, 100, 0}, {0, 0, 1}, 0},  {{0, -100, 0}, {0, 0, 1}, 1}};
	for (const auto& v : views)
	{
		camera->setTarget(v.target);
		camera->setUpVector(v.up);
		drawFrame();
		EXPECT_EQ(pixel(Width / 2, Height / 2), rgba[v.texture]) << names[v.texture];
		// The box surrounds the camera: the corners are covered too.
		EXPECT_NE(pixel(2, 2), 0x000000FFu) << names[v.texture];
		EXPECT_NE(pixel(Width - 3, Height - 3), 0x000000FFu) << names[v.texture];
	}

	// An orthogonal camera looking along +X fills the target with the front face.
	camera->setTarget(vector3df(100, 0, 0));
	camera->setUpVector(vector3df(0, 1, 0));
	zov::core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(static_cast<float>(Width), static_cast<float>(Height), 1.f, 1000.f);
	camera->setProjectionMatrix(ortho, true);
	drawFrame();
	EXPECT_EQ(pixel(Width / 2, Height / 2), rgba[4]);
	EXPECT_EQ(pixel(10, Height - 10), rgba[4]);
}

TEST_F(NodePixelTest, BillboardTextDrawsItsGlyphsInTheBillboardColours)
{
	zov::test::FakeSpriteBank* bank = new zov::test::FakeSpriteBank();
	bank->addTexture(solid("glyphs", 0xFFFFFFFF));
	bank->addGlyph(0, zov::core::rect<s32>(0, 0, 8, 8)); // 'A': the whole white texture
	zov::test::FakeFont* font = new zov::test::FakeFont(bank);
	font->Kerning = 0;

	smgr->addCameraSceneNode(nullptr, vector3df(0, 0, -10), vector3df(0, 0, 0));
	scene::ITextSceneNode* text =
	    smgr->addBillboardTextSceneNode(font, L"A", nullptr, dimension2d<float>(4, 4), vector3df(0, 0, 0), -1,
	                                    video::SColor(0xFF00FF00), video::SColor(0xFF00FF00));
	ASSERT_NE(text, nullptr);
	drawFrame();
	EXPECT_EQ(pixel(Width / 2, Height / 2), 0x00FF00FFu);
	EXPECT_EQ(pixel(5, 5), 0x000000FFu); // nothing around the text

	// Moved out of view: nothing drawn.
	text->setPosition(vector3df(0, 0, -50));
	text->updateAbsolutePosition();
	drawFrame();
	EXPECT_EQ(pixel(Width / 2, Height / 2), 0x000000FFu);

	font->drop();
	bank->drop();
}

TEST_F(NodePixelTest, MeshNodeCoversItsPixelsInItsMaterialColour)
{
	// A square of half-size 50 at distance 100 in front of a 90-degree camera:
	// it covers the middle of the screen and leaves the corners clear.
	scene::SMeshBuffer* buffer = new scene::SMeshBuffer();
	const video::SColor red(0xFFFF0000);
	const video::S3DVertex quad[4] = {{-50, -50, 100, 0, 0, -1, red, 0, 1},
	                                  {-50, 50, 100, 0, 0, -1, red, 0, 0},
	                                  {50, 50, 100, 0, 0, -1, red, 1, 0},
	                                  {50, -50, 100, 0, 0, -1, red, 1, 1}};
	const zov::u16 indices[6] = {0, 1, 2, 0, 2, 3};
	buffer->append(quad, 4, indices, 6);
	buffer->getMaterial().setFlag(video::EMF_LIGHTING, false);
	buffer->getMaterial().setFlag(video::EMF_BACK_FACE_CULLING, false);
	scene::SMesh* mesh = new scene::SMesh();
	mesh->addMeshBuffer(buffer);
	mesh->recalculateBoundingBox();
	buffer->drop();

	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(mesh);
	mesh->drop();
	ASSERT_NE(node, nullptr);
	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNode(nullptr, vector3df(0, 0, 0), vector3df(0, 0, 100));
	camera->setFOV(zov::core::PI / 2.f);
	camera->setAspectRatio(static_cast<float>(Width) / Height);

	drawFrame();
	EXPECT_EQ(pixel(Width / 2, Height / 2), 0xFF0000FFu);
	EXPECT_EQ(pixel(Width / 2 - 40, Height / 2 + 40), 0xFF0000FFu);
	EXPECT_EQ(pixel(2, 2), 0x000000FFu);
	EXPECT_EQ(pixel(Width - 3, Height - 3), 0x000000FFu);

	// Hidden, it draws nothing.
	node->setVisible(false);
	drawFrame();
	EXPECT_EQ(pixel(Width / 2, Height / 2), 0x000000FFu);
}
