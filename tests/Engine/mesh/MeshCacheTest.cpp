/*
 * Puts meshes into a mesh cache under names and checks that lookups by name, index and pointer
 * agree with one another and with the reference counts. The cache holds one reference for each
 * entry, so an expected count is the test's own references plus the entries. Looking up by name
 * also sorts the list, so what an index means depends on the calls made before it.
 */
#include "zov.h"

#include "scene/CMeshCache.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"

#include <gtest/gtest.h>

#include <string>

using namespace zov;

namespace
{
// The animated mesh keeps its own reference to the frame, so dropping the creation reference
// leaves it the sole owner. The caller must drop the result.
scene::SAnimatedMesh* makeAnimated()
{
	scene::SMesh* frame = new scene::SMesh();
	scene::SAnimatedMesh* mesh = new scene::SAnimatedMesh(frame);
	frame->drop();
	return mesh;
}
} // namespace

TEST(MeshCache, NamesAreLoweredAndFoundInAnyCase)
{
	scene::CMeshCache* cache = new scene::CMeshCache();
	scene::SAnimatedMesh* hero = makeAnimated();
	cache->addMesh("Data/Models/Hero.X", hero);
	EXPECT_EQ(hero->getReferenceCount(), 2);
	for (const char* key : {"Data/Models/Hero.X", "DATA/MODELS/HERO.X", "data/models/hero.x"})
		EXPECT_EQ(cache->getMeshByFilename(key), hero) << key;
	EXPECT_STREQ(cache->getMeshFilename(hero), "data/models/hero.x");
	EXPECT_STREQ(cache->getMeshFilename(hero->getMesh(0)), "data/models/hero.x");
	EXPECT_EQ(cache->getMeshByFilename("data/models/other.x"), nullptr);

	// A new name is kept as given, so a lowered lookup misses it.
	EXPECT_TRUE(cache->setMeshFilename(hero, "Level.B3D"));
	// The suffix in 0u matters: a plain 0 would convert equally well to an index or a null
	// pointer, and the call would be ambiguous.
	EXPECT_STREQ(cache->getMeshFilename(0u), "Level.B3D");
	EXPECT_FALSE(cache->isMeshLoaded("Level.B3D"));
	EXPECT_EQ(cache->getMeshIndex(hero->getMesh(0)), 0);
	cache->drop();
	EXPECT_EQ(hero->getReferenceCount(), 1);
	hero->drop();
}

TEST(MeshCache, OrderIndicesRemovalAndClearing)
{
	scene::CMeshCache cache;
	scene::SAnimatedMesh* m[3] = {makeAnimated(), makeAnimated(), makeAnimated()};
	const char* names[3] = {"c", "a", "b"};
	for (int i = 0; i < 3; ++i)
		cache.addMesh(names[i], m[i]);
	for (u32 i = 0; i < 3; ++i)
		EXPECT_STREQ(cache.getMeshFilename(i), names[i]);
	// This first search by name reorders c, a, b to a, b, c, so index 0 now means m[1].
	EXPECT_EQ(cache.getMeshByFilename("b"), m[2]);
	const char* sorted[3] = {"a", "b", "c"};
	for (u32 i = 0; i < 3; ++i)
		EXPECT_STREQ(cache.getMeshFilename(i), sorted[i]);
	// Out of range and unknown keys.
	EXPECT_EQ(cache.getMeshByIndex(3), nullptr);
	EXPECT_EQ(cache.getMeshFilename(3u), nullptr);
	EXPECT_FALSE(cache.setMeshFilename(3u, "x"));
	EXPECT_FALSE(cache.setMeshFilename(static_cast<const scene::IAnimatedMesh*>(nullptr), "x"));

	// Renaming keeps the list searchable for the others.
	EXPECT_TRUE(cache.setMeshFilename(0u, "z"));
	EXPECT_EQ(cache.getMeshByFilename("b"), m[2]);
	EXPECT_EQ(cache.getMeshByFilename("c"), m[0]);
	EXPECT_EQ(cache.getMeshByFilename("z"), m[1]);

	// The same mesh twice: two references, removal takes the first only.
	cache.addMesh("again", m[0]);
	// One reference from creation plus one each for the entries "c" and "again".
	EXPECT_EQ(m[0]->getReferenceCount(), 3);
	cache.removeMesh(static_cast<const scene::IAnimatedMesh*>(m[0]));
	EXPECT_EQ(cache.getMeshCount(), 3u);
	EXPECT_EQ(m[0]->getReferenceCount(), 2);
	cache.removeMesh(static_cast<const scene::IMesh*>(m[0]->getMesh(0)));
	EXPECT_EQ(cache.getMeshIndex(static_cast<const scene::IAnimatedMesh*>(m[0])), -1);
	cache.addMesh("null", nullptr);
	EXPECT_EQ(cache.getMeshCount(), 2u);

	// Only meshes held by the cache alone go.
	m[1]->grab();
	for (auto* mesh : m)
		mesh->drop();
	// m[2] has just the cache's reference left, while m[1] also has the extra grab.
	cache.clearUnusedMeshes();
	ASSERT_EQ(cache.getMeshCount(), 1u);
	EXPECT_EQ(cache.getMeshByIndex(0), m[1]);
	cache.clear();
	EXPECT_EQ(cache.getMeshCount(), 0u);
	EXPECT_EQ(cache.getMeshByFilename(nullptr), nullptr);
	EXPECT_EQ(cache.getMeshIndex(static_cast<const scene::IMesh*>(nullptr)), -1);
	m[1]->drop();
}
