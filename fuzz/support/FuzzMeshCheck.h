#pragma once

// Checks a loaded mesh the way a renderer relies on it: every index of every
// buffer names one of that buffer's vertices.
#include "FuzzInput.h"
#include "FuzzNullScene.h"
#include "zov.h"

namespace zov::fuzz
{
inline void checkMesh(scene::IMesh* mesh)
{
	if (!mesh)
		return;
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		for (u32 i = 0; i < buffer->getIndexCount(); ++i)
			if (buffer->getIndices()[i] >= buffer->getVertexCount())
				__builtin_trap();
	}
}

// Reads the input through a mesh loader, checks the first frame and lets the
// shared driver forget the textures the file named.
inline void loadAndCheck(scene::IMeshLoader& loader, const uint8_t* data, size_t size, const char* name)
{
	io::IReadFile* file = openInput(data, size, name);
	if (scene::IAnimatedMesh* mesh = loader.createMesh(file))
	{
		checkMesh(mesh->getMesh(0));
		mesh->drop();
	}
	file->drop();
	nullScene().driver->removeAllTextures();
}
} // namespace zov::fuzz
