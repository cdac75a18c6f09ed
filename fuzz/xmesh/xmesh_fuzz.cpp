// Reads the input as a DirectX ".x" file through a scene manager over the
// null driver, then animates and skins the mesh it gives.
#include "FuzzInput.h"
#include "FuzzMeshCheck.h"
#include "FuzzNullScene.h"

#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CXMeshFileLoader.h"
#include "scene/ISkinnedMesh.h"
#include "video/CNullDriver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::io::CFileSystem* fs = shared.fs;
	zov::scene::CSceneManager* smgr = shared.smgr;
	static zov::scene::CXMeshFileLoader* loader = new zov::scene::CXMeshFileLoader(smgr, fs);

	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.x");
	if (zov::scene::IAnimatedMesh* mesh = loader->createMesh(file))
	{
		zov::fuzz::checkMesh(mesh);
		for (zov::s32 frame : {0, 1, 1000})
			mesh->getMesh(frame);
		mesh->drop();
	}
	file->drop();
	return 0;
}
