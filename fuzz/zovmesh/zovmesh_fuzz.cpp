// Reads the input as an XML mesh file through a scene manager over the null
// driver, then walks every buffer's indices against its vertices.
#include "FuzzInput.h"
#include "FuzzMeshCheck.h"
#include "FuzzNullScene.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CZovMeshFileLoader.h"
#include "video/CNullDriver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::scene::CSceneManager* smgr = shared.smgr;

	zov::scene::CZovMeshFileLoader loader(smgr, fs);
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.zovmesh");
	if (zov::scene::IAnimatedMesh* mesh = loader.createMesh(file))
	{
		zov::fuzz::checkMesh(mesh->getMesh(0));
		mesh->drop();
	}
	file->drop();
	return 0;
}
