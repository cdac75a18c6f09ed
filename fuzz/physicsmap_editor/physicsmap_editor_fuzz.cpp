// Feeds arbitrary bytes to the level editor's physics-map reader.
#include "FuzzPhysicsMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	quillmoth::fuzz::RunPhysicsMap(data, size, PhysicsMap::Reader::Editor);
	return 0;
}
