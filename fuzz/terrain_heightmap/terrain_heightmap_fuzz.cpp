// Loads the input as a terrain height map, then registers, draws and queries
// the terrain on the null driver. Byte 0 picks the reader (0: image, 1, 2, 3:
// raw samples of 8, 16 or 32 bits), byte 1 the patch size, byte 2 the number
// of smoothing passes; the rest is the height data.
#include "FuzzInput.h"
#include "FuzzNullScene.h"

#include "scene/CDynamicMeshBuffer.h"
#include "scene/ITerrainSceneNode.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::video::IVideoDriver* driver = shared.driver;
	// The three control bytes must be present; exactly three leaves an empty height file, which
	// still goes to the loader.
	if (size < 3)
		return 0;
	using namespace zov;
	// Five sizes are a power of two plus one; 10, 0 and -17 are not, so the terrain must also cope
	// with those. A byte 1 of 13 gives index 5, size 10.
	static const s32 patchSizes[] = {9, 17, 33, 65, 129, 10, 0, -17};
	const u8 mode = data[0] % 4;
	const s32 patchSize = patchSizes[data[1] % 8];
	const s32 smoothing = data[2] % 3;

	scene::ISceneManager* smgr = new scene::CSceneManager(driver, fs, nullptr);
	// The node is made with a null file and filled by the load call below, so images and raw
	// samples share one path. The cast gives the null the read-file type for choosing the
	// overload.
	auto* terrain = static_cast<scene::ITerrainSceneNode*>(
	    smgr->addTerrainSceneNode(static_cast<io::IReadFile*>(nullptr), nullptr, -1, core::vector3df(0, 0, 0),
	                              core::vector3df(0, 0.3f, 0), core::vector3df(2, 0.5f, 2),
	                              video::SColor(0xFFFFFFFF), 5, patchSize, 0, true));
	io::IReadFile* file = fuzz::openInput(data + 3, size - 3, mode == 0 ? "fuzz.bmp" : "fuzz.raw");
	// The shift turns modes 1, 2 and 3 into 8, 16 and 32 bits; mode 0 takes the other branch and
	// never shifts by -1.
	const bool loaded =
	    mode == 0 ? terrain->loadHeightMap(file, video::SColor(0xFFFFFFFF), smoothing)
	              : terrain->loadHeightMapRAW(file, 8 << (mode - 1), video::SColor(0xFFFFFFFF), smoothing);
	file->drop();
	if (loaded)
	{
		smgr->addCameraSceneNode(nullptr, terrain->getTerrainCenter() + core::vector3df(0, 50, -50),
		                         terrain->getTerrainCenter());
		smgr->drawAll();
		terrain->setLODOfPatch(0, 0, 2);
		terrain->scaleTexture(3.f, 0.f);
		// The volatile sink keeps the height queries from being optimised away.
		volatile f32 sink = terrain->getHeight(1.5f, 2.5f) + terrain->getHeight(-3, 7);
		(void)sink;
		core::array<u32> indices;
		terrain->getIndicesForPatch(indices, 0, 0, -1);
		terrain->getIndicesForPatch(indices, 0, 0, 1);
		scene::ITriangleSelector* selector = smgr->createTerrainTriangleSelector(terrain, 1);
		core::vector3df hit;
		core::triangle3df triangle;
		// The line runs straight down through the terrain's centre, from 300 above to 300 below.
		smgr->getSceneCollisionManager()->getCollisionPoint(
		    core::line3df(terrain->getTerrainCenter() + core::vector3df(0, 300, 0),
		                  terrain->getTerrainCenter() - core::vector3df(0, 300, 0)),
		    selector, hit, triangle);
		selector->drop();
		scene::CDynamicMeshBuffer lod(video::EVT_STANDARD, video::EIT_16BIT);
		terrain->getMeshBufferForLOD(lod, 2);
		smgr->drawAll();
	}
	// The scene goes first, so its nodes let go of their textures before the shared driver forgets
	// them.
	smgr->drop();
	driver->removeAllTextures();
	return 0;
}
