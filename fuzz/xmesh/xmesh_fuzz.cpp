// Reads the input as a DirectX ".x" file through a scene manager over the
// null driver, then animates and skins the mesh it gives.
#include "FuzzInput.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CXMeshFileLoader.h"
#include "scene/ISkinnedMesh.h"
#include "video/CNullDriver.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	static zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	static zov::scene::CSceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	static zov::scene::CXMeshFileLoader* loader = new zov::scene::CXMeshFileLoader(smgr, fs);

	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.x");
	if (zov::scene::IAnimatedMesh* mesh = loader->createMesh(file))
	{
		for (zov::u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
		{
			const zov::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
			for (zov::u32 i = 0; i < buffer->getIndexCount(); ++i)
				if (buffer->getIndices()[i] >= buffer->getVertexCount())
					std::abort();
		}
		for (zov::s32 frame : {0, 1, 1000})
			mesh->getMesh(frame);
		mesh->drop();
	}
	file->drop();
	return 0;
}
