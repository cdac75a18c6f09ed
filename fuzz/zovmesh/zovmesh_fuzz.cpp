// Reads the input as an XML mesh file through a scene manager over the null
// driver, then walks every buffer's indices against its vertices.
#include "FuzzInput.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CZovMeshFileLoader.h"
#include "video/CNullDriver.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	static zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	static zov::scene::CSceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);

	zov::scene::CZovMeshFileLoader loader(smgr, fs);
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.zovmesh");
	if (zov::scene::IAnimatedMesh* mesh = loader.createMesh(file))
	{
		zov::scene::IMesh* frame = mesh->getMesh(0);
		for (zov::u32 b = 0; b < frame->getMeshBufferCount(); ++b)
		{
			const zov::scene::IMeshBuffer* buffer = frame->getMeshBuffer(b);
			for (zov::u32 i = 0; i < buffer->getIndexCount(); ++i)
				if (buffer->getIndices()[i] >= buffer->getVertexCount())
					std::abort();
		}
		mesh->drop();
	}
	file->drop();
	return 0;
}
