// What the cube, sphere, billboard and sky dome nodes put on screen through
// the OpenGL ES driver on a headless 64 x 64 context.
#include "HeadlessSceneTest.h"
#include "NodeKindTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using zov::s32;
using zov::u32;
using zov::core::dimension2d;
using zov::core::vector3df;
namespace scene = zov::scene;
namespace video = zov::video;

namespace
{
// The orthographic view spans 20 units over these 64 pixels, so one unit is 3.2 pixels. The
// expected edges and areas below follow from that ratio and must be worked out again if the size
// changes.
constexpr s32 Size = 64;
// Pixels are read back with alpha in the lowest byte, while texture colours are given with alpha
// in the highest: 0xFF3366CC in a texture is 0x3366CCFF on screen.
constexpr u32 Black = 0x000000FFu;

class GeometryNodePixelTest : public zov::test::HeadlessSceneTest<Size, Size>
{
protected:
	// A camera on -z looking at the origin; orthographic over 20 units when asked.
	scene::ICameraSceneNode* camera(bool orthographic, const vector3df& position = vector3df(0, 0, -50))
	{
		scene::ICameraSceneNode* c =
		    smgr->addCameraSceneNode(nullptr, position, position + vector3df(0, 0, 50));
		if (orthographic)
		{
			zov::core::matrix4 ortho;
			ortho.buildProjectionMatrixOrthoLH(20.f, 20.f, 1.f, 1000.f);
			c->setProjectionMatrix(ortho, true);
		}
		return c;
	}

	void drawFrame()
	{
		// Animating first brings the absolute transformations up to date, so nodes moved since the
		// last frame are drawn at their new place.
		smgr->getRootSceneNode()->OnAnimate(0);
		gl.drawScene();
	}

	std::vector<u32> frame() const
	{
		std::vector<u32> pixels;
		for (s32 y = 0; y < Size; ++y)
			for (s32 x = 0; x < Size; ++x)
				pixels.push_back(gl.context().pixel(x, y));
		return pixels;
	}

	// The extent of the pixels that are not black: x0, y0, x1, y1 (inclusive) and their count.
	struct Coverage
	{
		// The minima start past the last pixel and the maxima before the first, so the first
		// coloured pixel sets all four. An empty frame keeps x0 > x1 and a count of 0.
		s32 x0 = Size, y0 = Size, x1 = -1, y1 = -1;
		u32 count = 0;
	};
	Coverage coverage() const
	{
		Coverage c;
		for (s32 y = 0; y < Size; ++y)
			for (s32 x = 0; x < Size; ++x)
				if (gl.context().pixel(x, y) != Black)
				{
					c.x0 = std::min(c.x0, x);
					c.x1 = std::max(c.x1, x);
					c.y0 = std::min(c.y0, y);
					c.y1 = std::max(c.y1, y);
					++c.count;
				}
		return c;
	}
};
} // namespace

TEST_F(GeometryNodePixelTest, CubeAndSphereCoverTheirSize)
{
	camera(true);
	scene::ISceneNode* cube = smgr->addCubeSceneNode(10.f);
	cube->setMaterialFlag(video::EMF_LIGHTING, false);
	drawFrame();
	// Ten units are 32 pixels, centred on column and row 32: the first covered pixel is 16 and the
	// last is 47.
	const Coverage c = coverage();
	for (s32 edge : {c.x0, c.y0})
		EXPECT_NEAR(edge, 16, 1);
	for (s32 edge : {c.x1, c.y1})
		EXPECT_NEAR(edge, 47, 1);
	EXPECT_EQ(gl.context().pixel(32, 32), 0xFFFFFFFFu);
	// Removed so that the count below holds the sphere's pixels alone.
	cube->remove();

	scene::ISceneNode* sphere = smgr->addSphereSceneNode(5.f, 16);
	sphere->setMaterialFlag(video::EMF_LIGHTING, false);
	drawFrame();
	// A radius of 5 units is 16 pixels, which gives a disc of about 804 pixels. The 3 percent
	// allowance, about 24 pixels, takes up the flat facets and the rounding at the rim.
	const double disc = 3.14159265358979 * 16.0 * 16.0;
	EXPECT_NEAR(coverage().count, disc, disc * 0.03);
}

TEST_F(GeometryNodePixelTest, BillboardShowsItsTextureFacingTheCamera)
{
	camera(true);
	scene::ISceneNode* billboard = smgr->addBillboardSceneNode(nullptr, dimension2d<zov::f32>(10, 5));
	billboard->setMaterialFlag(video::EMF_LIGHTING, false);
	billboard->setMaterialTexture(0, solid("red", 0xFFFF0000));
	drawFrame();
	const Coverage c = coverage();
	// The 10 x 5 quad becomes 32 x 16 pixels around the centre, hence columns 16 to 47 and rows 24
	// to 39.
	EXPECT_NEAR(c.x0, 16, 1);
	EXPECT_NEAR(c.x1, 47, 1);
	EXPECT_NEAR(c.y0, 24, 1);
	EXPECT_NEAR(c.y1, 39, 1);
	EXPECT_EQ(gl.context().pixel(32, 32), 0xFF0000FFu);
}

TEST_F(GeometryNodePixelTest, SkyDomeStaysWithTheCameraAndHidesFromOrthographicOnes)
{
	video::ITexture* sky = solid("sky", 0xFF3366CC);
	smgr->addSkyDomeSceneNode(sky, 16, 8, 1.0, 2.0);
	scene::ICameraSceneNode* perspective = camera(false, vector3df(0, 0, 0));
	drawFrame();
	const std::vector<u32> atOrigin = frame();
	EXPECT_EQ(gl.context().pixel(32, 32), 0x3366CCFFu);

	// Position and target move by the same amount, so the view direction is unchanged. The frame
	// can match the first one pixel for pixel only if the dome moves along with the camera.
	perspective->setPosition(vector3df(1000, 0, 0));
	perspective->setTarget(vector3df(1000, 0, 50));
	drawFrame();
	EXPECT_EQ(frame(), atOrigin);

	// The camera added last becomes the active one, so this frame is drawn through the
	// orthographic projection.
	camera(true);
	drawFrame();
	EXPECT_EQ(coverage().count, 0u);
}
