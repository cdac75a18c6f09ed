// Reads the input as a Quake 3 BSP level on the null driver, then walks the
// meshes, shaders and entities it built.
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
			if (zov::scene::IMesh* mesh = level->getMesh(m))
				for (zov::u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
				{
					const zov::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
					for (zov::u32 i = 0; i < buffer->getIndexCount(); ++i)
						if (buffer->getIndices()[i] >= buffer->getVertexCount())
							__builtin_trap();
				}
		level->getEntityList();
	}
	file->drop();
	level->drop();
	driver->removeAllTextures();
	return 0;
}
