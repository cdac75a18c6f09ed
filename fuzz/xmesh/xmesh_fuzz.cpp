// Reads the input as a DirectX ".x" file through a scene manager over the
// null driver, then animates and skins the mesh it gives.
#include "FuzzInput.h"
#include "FuzzNullScene.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CXMeshFileLoader.h"
#include "scene/ISkinnedMesh.h"
#include "video/CNullDriver.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::scene::CSceneManager* smgr = shared.smgr;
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
