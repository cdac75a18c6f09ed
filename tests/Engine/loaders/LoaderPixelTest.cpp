// A cube of every format, loaded through the scene manager and drawn
// orthographically on the headless OpenGL ES context, covers one square.
#include "HeadlessGLContext.h"
#include "MemoryFiles.h"
#include "XFileWriter.h"
#include "XmlMeshText.h"

#include "zov.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zov;

namespace
{
// Width and height differ, so swapped axes would move the centre and show up in expectSquare.
constexpr s32 Width = 320;
constexpr s32 Height = 480;
constexpr s32 Edge = 100;

struct Coverage
{
	// Starts as an inside-out box, which the first lit pixel replaces on all four sides. With no
	// lit pixel the width comes out as -1 - 320 + 1 = -320, so an empty picture fails the size
	// check.
	s32 count = 0, minX = Width, minY = Height, maxX = -1, maxY = -1;
};

class LoaderPixelTest : public ::testing::Test
{
protected:
	// The GL context must be valid before the device is created, because the device's driver draws
	// into it.
	void SetUp() override
	{
		ASSERT_TRUE(context.valid()) << context.error();
		SZovCreationParameters p;
		p.DriverKind = video::EDK_OGLES1;
		p.WindowSize = core::dimension2d<s32>(Width, Height);
		device = createDeviceEx(p);
		ASSERT_NE(device, nullptr);
		smgr = device->getSceneManager();
	}
	void TearDown() override
	{
		// GoogleTest calls TearDown even after a fatal failure in SetUp, when there may be no
		// device yet.
		if (device)
			device->drop();
	}

	// Loads the file through the scene manager, draws it unlit from the front
	// at one world unit per pixel and reports the lit pixels.
	Coverage draw(const char* name, const std::string& bytes)
	{
		test::MemoryReadFile* file = new test::MemoryReadFile(name, bytes);
		scene::IAnimatedMesh* mesh = smgr->getMesh(file);
		file->drop();
		// A failed load returns the empty box, which makes expectSquare fail without touching a
		// null mesh.
		if (!mesh)
			return {};
		scene::IMeshSceneNode* node = smgr->addMeshSceneNode(mesh->getMesh(0));
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		node->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
		// From z = -300 the cube's front lies 250 units away and its back 350, well between the
		// clip planes at 1 and 1000 set below.
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -300), core::vector3df(0, 0, 0));
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(static_cast<f32>(Width), static_cast<f32>(Height), 1.f, 1000.f);
		camera->setProjectionMatrix(ortho, true);

		video::IVideoDriver* driver = device->getVideoDriver();
		driver->beginScene();
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		smgr->drawAll();
		driver->endScene();

		Coverage c;
		// Read only after endScene, when the frame is finished. Pixels are four bytes each, row by
		// row: (2, 1) starts at (1 * 320 + 2) * 4 = 1288.
		const std::vector<u8> rgba = context.readPixels();
		for (s32 y = 0; y < Height; ++y)
			for (s32 x = 0; x < Width; ++x)
			{
				const u8* px = &rgba[static_cast<size_t>((y * Width + x) * 4)];
				// The background is black, so any colour in red, green or blue means the cube.
				// Alpha is left out because the clear colour sets it to 255 everywhere.
				if (!(px[0] | px[1] | px[2]))
					continue;
				++c.count;
				c.minX = std::min(c.minX, x);
				c.maxX = std::max(c.maxX, x);
				c.minY = std::min(c.minY, y);
				c.maxY = std::max(c.maxY, y);
			}
		return c;
	}

	void expectSquare(const Coverage& c)
	{
		// Both limits are lit pixels, hence the + 1: columns 110 to 209 are 100 wide, and their
		// centre (110 + 209 + 1) / 2.0 is 160, the middle of the window.
		EXPECT_NEAR(c.maxX - c.minX + 1, Edge, 1);
		EXPECT_NEAR(c.maxY - c.minY + 1, Edge, 1);
		EXPECT_NEAR((c.minX + c.maxX + 1) / 2.0, Width / 2.0, 1);
		EXPECT_NEAR((c.minY + c.maxY + 1) / 2.0, Height / 2.0, 1);
		// The outline alone would accept holes; the area must also lie between 99 * 99 and 101 *
		// 101 pixels.
		EXPECT_GE(c.count, (Edge - 1) * (Edge - 1));
		EXPECT_LE(c.count, (Edge + 1) * (Edge + 1));
	}

	// A member, so it is made before SetUp and destroyed after TearDown has dropped the device
	// that draws into it.
	test::HeadlessGLContext context{Width, Height};
	ZovDevice* device = nullptr;
	scene::ISceneManager* smgr = nullptr;
};
} // namespace

TEST_F(LoaderPixelTest, XmlCubeCoversOneSquare)
{
	expectSquare(draw("cube.zovmesh", test::xmlMesh({test::xmlCube(Edge)})));
}

TEST_F(LoaderPixelTest, XCubeCoversOneSquare)
{
	const std::vector<test::XObject> cube = {
	    test::xCube(Edge, {0, 0, 0, 0, 0, 0}, {test::xMaterial(1, 1, 1, 1)})};
	expectSquare(draw("cube.x", test::xText(cube)));
}

TEST_F(LoaderPixelTest, BinaryXCubeCoversOneSquare)
{
	// The last side uses the red material. Red still counts as lit, so the expected square is the
	// same as for one material.
	const std::vector<test::XObject> cube = {
	    test::xCube(Edge, {0, 0, 0, 0, 0, 1}, {test::xMaterial(1, 1, 1, 1), test::xMaterial(1, 0, 0, 1)})};
	expectSquare(draw("cube.x", test::xBinary(cube)));
}
