// Reads the input as a B3D file on the null driver and checks every
// buffer's indices against its vertices.
#include "FuzzMeshCheck.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CB3DMeshFileLoader.h"
#include "scene/CSceneManager.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	static zov::scene::IMeshLoader* loader = new zov::scene::CB3DMeshFileLoader(shared.smgr);
	zov::fuzz::loadAndCheck(*loader, data, size, "fuzz.b3d");
	return 0;
}
