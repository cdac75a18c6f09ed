// Reads the input as a Quake 3 BSP level on the null driver, then walks the
// meshes, shaders and entities it built.
#include "FuzzMeshCheck.h"
#include "FuzzNullScene.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "io/CMemoryReadFile.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::video::IVideoDriver* driver = shared.driver;
	zov::scene::CSceneManager* smgr = shared.smgr;

	zov::scene::CQ3LevelMesh* level = new zov::scene::CQ3LevelMesh(fs, smgr);
	zov::io::IReadFile* file = new zov::io::CMemoryReadFile(const_cast<uint8_t*>(data),
	                                                        static_cast<long>(size), "maps/fuzz.bsp", false);
	if (level->loadFile(file))
	{
		for (zov::s32 m = 0; m < 3; ++m)
			zov::fuzz::checkMesh(level->getMesh(m));
		level->getEntityList();
	}
	file->drop();
	level->drop();
	driver->removeAllTextures();
	return 0;
}
