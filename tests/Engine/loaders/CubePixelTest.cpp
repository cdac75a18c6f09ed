// The same cube read from each format and drawn orthographically through the
// OpenGL ES driver covers one 100 x 100 pixel square.
#include "CubeFixtures.h"
#include "HeadlessGLContext.h"
#include "MemoryFiles.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
constexpr s32 Width = 320;
constexpr s32 Height = 480;

struct Covered
{
	u32 pixels = 0;
	s32 minX = Width, minY = Height, maxX = -1, maxY = -1;
};

class CubePixelTest : public ::testing::TestWithParam<const char*>
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(context.valid()) << context.error();
		SZovCreationParameters p;
		p.DriverKind = video::EDK_OGLES1;
		p.WindowSize = core::dimension2d<s32>(Width, Height);
		device = createDeviceEx(p);
		ASSERT_NE(device, nullptr);
	}
	void TearDown() override
	{
		if (device)
			device->drop();
	}
	Covered draw(scene::IAnimatedMesh* mesh)
	{
		scene::ISceneManager* smgr = device->getSceneManager();
		video::IVideoDriver* driver = device->getVideoDriver();
		scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		node->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -300), core::vector3df(0, 0, 0));
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(static_cast<f32>(Width), static_cast<f32>(Height), 1.f, 1000.f);
		camera->setProjectionMatrix(ortho, true);
		driver->beginScene();
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		smgr->drawAll();
		driver->endScene();

		Covered c;
		const std::vector<u8> rgba = context.readPixels();
		for (s32 y = 0; y < Height; ++y)
			for (s32 x = 0; x < Width; ++x)
			{
				const u8* p = &rgba[static_cast<size_t>((y * Width + x) * 4)];
				if ((p[0] | p[1] | p[2]) == 0)
					continue;
				++c.pixels;
				c.minX = std::min(c.minX, x);
				c.maxX = std::max(c.maxX, x);
				c.minY = std::min(c.minY, y);
				c.maxY = std::max(c.maxY, y);
			}
		return c;
	}

	test::HeadlessGLContext context{Width, Height};
	ZovDevice* device = nullptr;
};

std::string cubeIn(const std::string& format)
{
	if (format == "obj")
		return test::cubeObj();
	if (format == "3ds")
		return test::cube3ds();
	if (format == "b3d")
		return test::cubeB3d();
	return test::cubeMd2();
}
} // namespace

TEST_P(CubePixelTest, CoversOneSquare)
{
	const std::string format = GetParam();
	test::MemoryReadFile* file = new test::MemoryReadFile("cube." + format, cubeIn(format));
	scene::IAnimatedMesh* mesh = device->getSceneManager()->getMesh(file);
	file->drop();
	ASSERT_NE(mesh, nullptr);
	const Covered c = draw(mesh);
	EXPECT_NEAR(c.maxX - c.minX + 1, 100, 1);
	EXPECT_NEAR(c.maxY - c.minY + 1, 100, 1);
	EXPECT_NEAR(static_cast<f64>(c.pixels), 10000.0, 201.0);
	EXPECT_NEAR((c.minX + c.maxX) / 2.0, Width / 2.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, CubePixelTest, ::testing::Values("obj", "3ds", "b3d", "md2"));
