#pragma once

// A scene manager on the null driver and small meshes built in code for the
// selector and collision tests.
#include "zov.h"

#include "NullScene.h"
#include "io/CFileSystem.h"
#include "scene/CMeshBuffer.h"
#include "scene/CSceneManager.h"
#include "scene/SMesh.h"
#include "video/CNullDriver.h"

#include <initializer_list>

namespace zov::test
{
// A mesh of one buffer holding the given triangles (three corners each).
inline scene::SMesh* meshOfTriangles(std::initializer_list<core::triangle3df> triangles)
{
	auto* buffer = new scene::SMeshBuffer();
	for (const core::triangle3df& t : triangles)
		for (const core::vector3df& p : {t.pointA, t.pointB, t.pointC})
		{
			buffer->Indices.push_back(static_cast<u16>(buffer->Vertices.size()));
			buffer->Vertices.push_back(video::S3DVertex(p, core::vector3df(0, 1, 0),
			                                            video::SColor(0xFFFFFFFF), core::vector2df(0, 0)));
		}
	buffer->recalculateBoundingBox();
	auto* mesh = new scene::SMesh();
	mesh->addMeshBuffer(buffer);
	buffer->drop();
	mesh->recalculateBoundingBox();
	return mesh;
}

// A flat square floor at height y, from -half to half on x and z, two triangles
// facing up.
inline scene::SMesh* floorMesh(f32 y, f32 half)
{
	const core::vector3df a(-half, y, -half), b(-half, y, half), c(half, y, half), d(half, y, -half);
	return meshOfTriangles({core::triangle3df(a, b, c), core::triangle3df(a, c, d)});
}

// A wall in the plane x = x0 facing -x, spanning y and z from -half to half.
inline scene::SMesh* wallMesh(f32 x0, f32 half)
{
	const core::vector3df a(x0, -half, -half), b(x0, half, -half), c(x0, half, half), d(x0, -half, half);
	return meshOfTriangles({core::triangle3df(a, c, b), core::triangle3df(a, d, c)});
}
} // namespace zov::test
