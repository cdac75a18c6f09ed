// The same cube read from each format through the scene manager and drawn
// orthographically through the OpenGL ES driver covers one 100 x 100 square.
#include "CubeFixtures.h"
#include "HeadlessDevice.h"
#include "MemoryFiles.h"
#include "XFileWriter.h"
#include "XmlMeshText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zov;

namespace
{
// Sizes only the XML and X cubes; the builders in CubeFixtures.h have their 100 units fixed in
// cubeCorner, so the two must change together.
constexpr s32 Edge = 100;

struct CubeFile
{
	const char* name;
	// A function rather than a string, so a cube's bytes are built when its test runs and not
	// while the table is set up.
	std::function<std::string()> bytes;
};

// The extension in the name decides which loader gets the bytes. Both X cases share a name, and
// the loader has to tell text from binary by the content.
const CubeFile Cubes[] = {
    {"cube.obj", [] { return test::cubeObj(); }},
    {"cube.3ds", [] { return test::cube3ds(); }},
    {"cube.b3d", [] { return test::cubeB3d(); }},
    {"cube.md2", [] { return test::cubeMd2(); }},
    {"cube.zovmesh", [] { return test::xmlMesh({test::xmlCube(Edge)}); }},
    {"cube.x",
     [] {
	     return test::xText({test::xCube(Edge, {0, 0, 0, 0, 0, 0}, {test::xMaterial(1, 1, 1, 1)})});
     }},
    // Binary, with a second material on one face.
    {"cube.x",
     []
     {
	     return test::xBinary({test::xCube(Edge, {0, 0, 0, 0, 0, 1},
	                                       {test::xMaterial(1, 1, 1, 1), test::xMaterial(1, 0, 0, 1)})});
     }},
};

// GoogleTest finds this overload by argument-dependent lookup and shows the file name for a
// failing case.
void PrintTo(const CubeFile& cube, std::ostream* out)
{
	*out << cube.name;
}

class CubePixelTest : public ::testing::TestWithParam<CubeFile>
{
protected:
	// A fatal failure here keeps the test body from running without a usable context.
	void SetUp() override { ASSERT_TRUE(gl.valid()) << gl.error(); }

	test::HeadlessDevice gl;
};
} // namespace

TEST_P(CubePixelTest, CoversOneSquare)
{
	scene::ISceneManager* smgr = gl.smgr();
	test::MemoryReadFile* file = new test::MemoryReadFile(GetParam().name, GetParam().bytes());
	scene::IAnimatedMesh* mesh = smgr->getMesh(file);
	// Gives up the test's own reference; the mesh is used from here on without the file.
	file->drop();
	ASSERT_NE(mesh, nullptr);
	scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	// With culling off, the winding a format or its loader gives the sides cannot change the
	// covered area.
	node->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
	// One world unit per pixel.
	gl.orthoCamera(core::vector3df(0, 0, -300), core::vector3df(0, 0, 0), static_cast<f32>(gl.width()),
	               static_cast<f32>(gl.height()));
	gl.drawScene();

	const test::Coverage c = gl.coverage();
	EXPECT_NEAR(c.width(), Edge, 1);
	EXPECT_NEAR(c.height(), Edge, 1);
	EXPECT_NEAR(c.centreX(), gl.width() / 2.0, 1);
	EXPECT_NEAR(c.centreY(), gl.height() / 2.0, 1);
	// Allows 9801 to 10201 pixels, so a square of the right outline with a missing triangle still
	// fails.
	EXPECT_GE(c.count, (Edge - 1) * (Edge - 1));
	EXPECT_LE(c.count, (Edge + 1) * (Edge + 1));
}

INSTANTIATE_TEST_SUITE_P(Formats, CubePixelTest, ::testing::ValuesIn(Cubes),
                         [](const ::testing::TestParamInfo<CubeFile>& info)
                         {
	                         // Drops "cube." and appends the index, since test names must be
	                         // unique and free of dots: the two X cases become x5 and x6.
	                         std::string name =
	                             std::string(info.param.name).substr(5) + std::to_string(info.index);
	                         return name;
                         });
