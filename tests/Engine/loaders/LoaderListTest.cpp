// Which loader claims which name, and how the scene manager hands files to
// its built-in loaders.
#include "../mesh/MeshFixtures.h"
#include "MemoryFiles.h"
#include "NullScene.h"
#include "RecordingLogger.h"
#include "XmlMeshText.h"

#include "scene/CBSPMeshFileLoader.h"
#include "scene/CMD3MeshFileLoader.h"
#include "scene/CZovMeshFileLoader.h"
#include "scene/IMeshCache.h"

#include <gtest/gtest.h>

using namespace zov;

// Asks the loaders directly, without the scene manager. The accepted names show that the extension
// may stand in the middle, as in "a.zovmesh.bak", while upper case is refused.
TEST(MeshLoaderNames, EachLoaderClaimsItsOwnNamesCaseSensitively)
{
	test::NullScene scene;
	scene::IMeshLoader* xml = new scene::CZovMeshFileLoader(scene.smgr, scene.fs);
	scene::IMeshLoader* bsp = new scene::CBSPMeshFileLoader(scene.smgr, scene.fs);
	scene::IMeshLoader* md3 = new scene::CMD3MeshFileLoader();
	// Each row pairs a loader with a name and the expected answer; a new naming rule needs only a
	// new row.
	const struct
	{
		scene::IMeshLoader* loader;
		const char* name;
		bool claimed;
	} cases[] = {
	    {xml, "model.xml", true},  {xml, "a.zovmesh.bak", true}, {xml, "x.xml.gz", true},
	    {xml, "model.XML", false}, {bsp, "maps/q.bsp", true},    {bsp, "sky.shader", true},
	    {bsp, "q.BSP", false},     {md3, "a.md3.bak", true},     {md3, "A.MD3", false},
	    {md3, "model.md2", false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.loader->isALoadableFileExtension(c.name), c.claimed) << c.name;
	xml->drop();
	bsp->drop();
	md3->drop();
}

// The previous test shows that the XML loader refuses upper-case names by itself, so a mesh for
// "Cube.ZovMesh" means that the scene manager lowered the name before asking. The cache lookup
// then uses the spelling that was given.
TEST(MeshLoaderList, BuiltInLoadersAnswerByTheLowerCaseNameAndCacheTheGivenOne)
{
	test::NullScene scene;
	zov::test::RecordingLogger logger;
	test::MemoryReadFile* file = new test::MemoryReadFile("Cube.ZovMesh", test::xmlMesh({test::xmlCube(2)}));
	// Leaves the file away from its start; the load must still succeed, so reading may not depend
	// on the position the caller left.
	file->seek(5);
	scene::IAnimatedMesh* mesh = scene.smgr->getMesh(file);
	file->drop();
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshBufferCount(), 1u);
	// The test holds no reference of its own, so the single one belongs to the mesh cache and must
	// not be dropped here.
	EXPECT_EQ(mesh->getReferenceCount(), 1);
	EXPECT_EQ(scene.smgr->getMeshCache()->getMeshByFilename("Cube.ZovMesh"), mesh);
	EXPECT_TRUE(logger.contains("Loaded mesh", ELL_INFORMATION));

	// Claimed by a format whose loader gives nothing: reported unsupported.
	for (const char* name : {"ship.obj", "walker.md2", "hut.3ds", "level.bsp", "head.md3", "robot.b3d", "a"})
	{
		// The bytes fit none of these formats, and "a" has no extension at all; each name must
		// give null.
		test::MemoryReadFile* other = new test::MemoryReadFile(name, std::string("not a mesh"));
		EXPECT_EQ(scene.smgr->getMesh(other), nullptr) << name;
		other->drop();
	}
	EXPECT_TRUE(logger.contains("Could not load mesh, file format seems to be unsupported", ELL_ERROR));
}

TEST(MeshLoaderList, ShaderScriptsGiveAHolderMeshAndBrokenLevelsNull)
{
	test::NullScene scene;
	scene::IMeshLoader* bsp = new scene::CBSPMeshFileLoader(scene.smgr, scene.fs);
	// The second name contains both extensions. It must be taken as a script, because the same
	// bytes read as a level give null below.
	for (const char* name : {"scripts/sky.shader", "level.bsp.shader"})
	{
		test::MemoryReadFile* file = new test::MemoryReadFile(name, std::string("no level here"));
		scene::IAnimatedMesh* holder = bsp->createMesh(file);
		ASSERT_NE(holder, nullptr) << name;
		// The one reference belongs to the caller, who ends the holder's life with the drop below.
		EXPECT_EQ(holder->getReferenceCount(), 1);
		EXPECT_EQ(holder->getMeshBufferCount(), 0u);
		holder->drop();
		// Checked after the holder is gone: whatever reference it took on the file must have been
		// given back.
		EXPECT_EQ(file->getReferenceCount(), 1);
		file->drop();
	}
	// Same content as the scripts above, but this name makes the loader parse it as a level and
	// refuse it.
	test::MemoryReadFile* broken = new test::MemoryReadFile("level.bsp", std::string("no level here"));
	EXPECT_EQ(bsp->createMesh(broken), nullptr);
	broken->drop();
	bsp->drop();
}

TEST(MeshLoaderList, Md3LoaderHandsTheFileToAnMd3Mesh)
{
	test::Md3Builder md3;
	md3.frames = 1;
	test::Md3Surface s;
	s.tcoords = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}};
	s.indices = {0, 1, 2};
	// MD3 stores positions in steps of 1/64, so 64 is one unit and this is a right triangle with
	// legs of length 1.
	s.vertices = {{0, 0, 0, 0, 0}, {64, 0, 0, 0, 0}, {0, 64, 0, 0, 0}};
	md3.surfaces.push_back(s);

	scene::IMeshLoader* loader = new scene::CMD3MeshFileLoader();
	test::MemoryReadFile* good = new test::MemoryReadFile("head.md3", md3.build());
	scene::IAnimatedMesh* mesh = loader->createMesh(good);
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getReferenceCount(), 1);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_MD3);
	mesh->drop();
	good->drop();

	// Only the four-byte tag is there and the file ends inside the header, so the loader must give
	// null and not a half-filled mesh.
	test::MemoryReadFile* bad = new test::MemoryReadFile("head.md3", std::string("IDP3"));
	EXPECT_EQ(loader->createMesh(bad), nullptr);
	bad->drop();
	loader->drop();
}
