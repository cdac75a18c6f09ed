#pragma once

// Checks a loaded mesh the way a renderer relies on it: every index of every
// buffer names one of that buffer's vertices.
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
} // namespace zov::fuzz
