// Reads the input as an OBJ file (its MTL libraries come from the working folder) on the null driver and
// checks every buffer's indices against its vertices.
#include "FuzzMeshCheck.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/COBJMeshFileLoader.h"
#include "scene/CSceneManager.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::fuzz::NullScene& shared = zov::fuzz::nullScene();
	static zov::scene::IMeshLoader* loader = new zov::scene::COBJMeshFileLoader(shared.smgr, shared.fs);
	zov::fuzz::loadAndCheck(*loader, data, size, "fuzz.obj");
	return 0;
}
