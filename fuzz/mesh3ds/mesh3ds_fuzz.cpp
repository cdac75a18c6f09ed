// Reads the input as a 3DS file on the null driver and checks every
// buffer's indices against its vertices.
#include "FuzzMeshCheck.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/C3DSMeshFileLoader.h"
#include "scene/CSceneManager.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	static zov::scene::IMeshLoader* loader = new zov::scene::C3DSMeshFileLoader(shared.smgr, shared.fs);
	zov::fuzz::loadAndCheck(*loader, data, size, "fuzz.3ds");
	return 0;
}
