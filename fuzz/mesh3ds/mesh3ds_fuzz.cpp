// Reads the input as a 3DS file on the null driver and checks every
// buffer's indices against its vertices.
#include "FuzzInput.h"
#include "FuzzMeshCheck.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/C3DSMeshFileLoader.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	static zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	static zov::scene::ISceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	static zov::scene::IMeshLoader* loader = new zov::scene::C3DSMeshFileLoader(smgr, fs);

	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.3ds");
	if (zov::scene::IAnimatedMesh* mesh = loader->createMesh(file))
	{
		zov::fuzz::checkMesh(mesh->getMesh(0));
		mesh->drop();
	}
	file->drop();
	driver->removeAllTextures();
	return 0;
}
