// Reads the input as an MD3 model, then builds frames and tags across the
// file's frames with several interpolation shifts and both loop modes.
#include "zov.h"

#include "io/CMemoryReadFile.h"
#include "scene/CAnimatedMeshMD3.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::scene::CAnimatedMeshMD3* mesh = new zov::scene::CAnimatedMeshMD3();
	zov::io::IReadFile* file =
	    new zov::io::CMemoryReadFile(const_cast<uint8_t*>(data), static_cast<long>(size), "fuzz.md3", false);
	if (mesh->loadModelFile(0, file))
	{
		// Two past the last frame, in 64 bits: the count comes from the file.
		const zov::s64 past = static_cast<zov::s64>(mesh->getOriginalMesh()->MD3Header.numFrames) + 2;
		const zov::s32 last = static_cast<zov::s32>(std::min<zov::s64>(past, 0x7fffffff));
		for (zov::u32 shift : {0u, 2u, 40u})
			for (zov::u32 loop : {0u, 1u})
			{
				mesh->setInterpolationShift(shift, loop);
				for (zov::s32 frame : {-3, 0, 1, last, 0x7fffffff})
				{
					mesh->getMesh(frame, 255, 1, last);
					mesh->getTagList(frame, 255, 0, -1);
				}
			}
	}
	file->drop();
	mesh->drop();
	return 0;
}
