// Reads the input as an MD2 model, then blends frames across and beyond its
// frame range, with loops of every shape.
#include "FuzzInput.h"
#include "FuzzMeshCheck.h"
#include "zov.h"

#include "scene/CAnimatedMeshMD2.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::scene::CAnimatedMeshMD2* mesh = new zov::scene::CAnimatedMeshMD2();
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.md2");
	if (mesh->loadFile(file))
	{
		const zov::s32 count = static_cast<zov::s32>(mesh->getFrameCount());
		for (zov::s32 frame : {-1, 0, 5, count - 1, count, count + 3, 0x7fffffff})
			for (zov::s32 start : {-1, -8, 0, count})
				for (zov::s32 end : {-1, 0, start, count, count + 8})
					zov::fuzz::checkMesh(mesh->getMesh(frame, 0, start, end));
		zov::s32 b, e, f;
		for (zov::s32 i = -1; i <= mesh->getAnimationCount(); ++i)
			if (const char* name = mesh->getAnimationName(i))
				mesh->getFrameLoop(name, b, e, f);
	}
	file->drop();
	mesh->drop();
	return 0;
}
