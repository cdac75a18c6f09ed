#pragma once

// A fixture for the tests of one mesh loader over a null scene: reads bytes
// through the loader and keeps the meshes asked for until the test ends, then
// checks nothing else still holds them.
#include "MemoryFiles.h"
#include "NullScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zov::test
{
template <class Loader>
class KeptMeshLoaderTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		for (scene::IAnimatedMesh* m : kept)
		{
			EXPECT_EQ(m->getReferenceCount(), 1);
			m->drop();
		}
		loader->drop();
	}

	// The loader's mesh of the bytes under that name (one reference for the test), or null.
	scene::IAnimatedMesh* read(const std::string& bytes, const char* name)
	{
		MemoryReadFile* file = new MemoryReadFile(name, bytes);
		scene::IAnimatedMesh* mesh = loader->createMesh(file);
		file->drop();
		return mesh;
	}
	// The mesh, dropped when the test ends; null stays null.
	scene::IAnimatedMesh* keep(scene::IAnimatedMesh* mesh)
	{
		if (mesh)
			kept.push_back(mesh);
		return mesh;
	}

	NullScene scene;
	Loader* loader = new Loader(scene.smgr, scene.fs);
	std::vector<scene::IAnimatedMesh*> kept;
};
} // namespace zov::test
