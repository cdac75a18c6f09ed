// Reads the input as an XML mesh file through a scene manager over the null
// driver, then walks every buffer's indices against its vertices.
#include "FuzzInput.h"
#include "FuzzNullScene.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CZovMeshFileLoader.h"
#include "video/CNullDriver.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::scene::CSceneManager* smgr = shared.smgr;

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
