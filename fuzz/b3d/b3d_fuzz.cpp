// Reads the input as a B3D file on the null driver and checks every
// buffer's indices against its vertices.
#include "FuzzInput.h"
#include "FuzzMeshCheck.h"
#include "FuzzNullScene.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CB3DMeshFileLoader.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	zov::video::IVideoDriver* driver = shared.driver;
	zov::scene::CSceneManager* smgr = shared.smgr;
	static zov::scene::IMeshLoader* loader = new zov::scene::CB3DMeshFileLoader(smgr);

	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.b3d");
	if (zov::scene::IAnimatedMesh* mesh = loader->createMesh(file))
	{
		zov::fuzz::checkMesh(mesh->getMesh(0));
		mesh->drop();
	}
	file->drop();
	driver->removeAllTextures();
	return 0;
}
