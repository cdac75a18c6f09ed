// A hilly terrain seen from above through the OpenGL ES driver: patches at
// mixed levels of detail leave no crack, with 16-bit and 32-bit indices.
#include "HeadlessDevice.h"
#include "TerrainFixtures.h"

#include "scene/ICameraSceneNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zov;

TEST(TerrainPixels, MixedLevelsLeaveNoBackgroundInTheFootprint)
{
	struct Case
	{
		int size;
		f32 scale;
		video::E_INDEX_TYPE indexType;
	};
	for (const Case& c : {Case{129, 8.f, video::EIT_16BIT}, Case{257, 4.f, video::EIT_32BIT}})
	{
		test::HeadlessDevice gl;
		ASSERT_TRUE(gl.valid()) << gl.error();
		scene::ISceneManager* smgr = gl.smgr();

		auto* file = new test::MemoryReadFile(
		    "hills.bmp",
		    test::greyBmp(c.size, c.size,
		                  [](int x, int y)
		                  { return static_cast<u8>(120 + 100 * std::sin(x * 0.11) * std::cos(y * 0.07)); }));
		auto* t = static_cast<scene::CTerrainSceneNode*>(smgr->addTerrainSceneNode(
		    file, nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		    core::vector3df(c.scale, 0.2f, c.scale), video::SColor(0xFFFFFFFF), 4, 17, 0));
		file->drop();
		ASSERT_NE(t, nullptr);
		ASSERT_EQ(t->getRenderBuffer()->getIndexType(), c.indexType);
		t->setMaterialFlag(video::EMF_LIGHTING, false);
		// Near patches fine, far ones coarse.
		t->overrideLODDistance(0, 0.0);
		t->overrideLODDistance(1, 260.0);
		t->overrideLODDistance(2, 330.0);
		t->overrideLODDistance(3, 400.0);

		const core::vector3df centre = t->getTerrainCenter();
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNode(nullptr, centre + core::vector3df(0, 250, 0), centre);
		camera->setUpVector(core::vector3df(0, 0, 1));
		camera->setFOV(1.2f);
		camera->setFarValue(5000.f);
		gl.drawScene();

		core::array<s32> lods;
		t->getCurrentLODOfPatches(lods);
		std::set<s32> seen;
		for (u32 i = 0; i < lods.size(); ++i)
			if (lods[i] >= 0)
				seen.insert(lods[i]);
		EXPECT_GE(seen.size(), 3u) << c.size;

		// The terrain covers the whole view: any background pixel is a crack.
		EXPECT_EQ(gl.coverage().count, gl.width() * gl.height()) << c.size;
	}
}
