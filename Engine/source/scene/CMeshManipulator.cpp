#include "scene/CMeshManipulator.h"

#include "scene/CMeshBuffer.h"
#include "scene/IMesh.h"
#include "scene/SMesh.h"

#include <cmath>

namespace zov::scene
{
namespace
{
// Normalises unless the squared length is exactly zero.
core::vector3df normalised(core::vector3df v)
{
	const f32 l = v.X * v.X + v.Y * v.Y + v.Z * v.Z;
	if (l == 0.f)
		return v;
	const f32 r = 1.f / std::sqrt(l);
	return core::vector3df(v.X * r, v.Y * r, v.Z * r);
}

core::vector3df faceNormal(const core::vector3df& p1, const core::vector3df& p2, const core::vector3df& p3)
{
	return normalised((p2 - p1).crossProduct(p3 - p1));
}

// Member for member through the buffer interface, whatever class the source is.
template <class T>
void copyBuffer(SMesh* target, const IMeshBuffer* source)
{
	CMeshBuffer<T>* copy = new (EMH_DEFAULT) CMeshBuffer<T>();
	copy->Material = source->getMaterial();
	const T* vertices = static_cast<const T*>(source->getVertices());
	copy->Vertices.reallocate(source->getVertexCount());
	for (u32 i = 0; i < source->getVertexCount(); ++i)
		copy->Vertices.push_back(vertices[i]);
	const u16* indices = source->getIndices();
	copy->Indices.reallocate(source->getIndexCount());
	for (u32 i = 0; i < source->getIndexCount(); ++i)
		copy->Indices.push_back(indices[i]);
	copy->BoundingBox = source->getBoundingBox();
	copy->MappingHint_Vertex = source->getHardwareMappingHint_Vertex();
	copy->MappingHint_Index = source->getHardwareMappingHint_Index();
	copy->ChangedID_Vertex = source->getChangedID_Vertex();
	copy->ChangedID_Index = source->getChangedID_Index();
	target->addMeshBuffer(copy);
	copy->drop();
}
} // namespace

CMeshManipulator::CMeshManipulator() = default;

void CMeshManipulator::recalculateNormals(IMesh* mesh, bool smooth, bool angleWeighted) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		recalculateNormals(mesh->getMeshBuffer(b), smooth, angleWeighted);
}

void CMeshManipulator::recalculateNormals(IMeshBuffer* buffer, bool smooth, bool angleWeighted) const
{
	if (!buffer)
		return;
	const u32 indexCount = buffer->getIndexCount();
	const u32 vertexCount = buffer->getVertexCount();
	const u16* idx = buffer->getIndices();
	// Only whole triangles naming existing vertices are visited.
	auto valid = [&](u32 i)
	{
		return i + 2 < indexCount && idx[i] < vertexCount && idx[i + 1] < vertexCount &&
		       idx[i + 2] < vertexCount;
	};

	if (!smooth)
	{
		for (u32 i = 0; i < indexCount; i += 3)
		{
			if (!valid(i))
				continue;
			const core::vector3df n = faceNormal(buffer->getPosition(idx[i]), buffer->getPosition(idx[i + 1]),
			                                     buffer->getPosition(idx[i + 2]));
			buffer->getNormal(idx[i]) = n;
			buffer->getNormal(idx[i + 1]) = n;
			buffer->getNormal(idx[i + 2]) = n;
		}
		return;
	}

	for (u32 i = 0; i < vertexCount; ++i)
		buffer->getNormal(i).set(0.f, 0.f, 0.f);

	for (u32 i = 0; i < indexCount; i += 3)
	{
		if (!valid(i))
			continue;
		const core::vector3df& p1 = buffer->getPosition(idx[i]);
		const core::vector3df& p2 = buffer->getPosition(idx[i + 1]);
		const core::vector3df& p3 = buffer->getPosition(idx[i + 2]);
		const core::vector3df n = faceNormal(p1, p2, p3);
		f32 w[3] = {1.f, 1.f, 1.f};
		if (angleWeighted)
		{
			const f32 a = (p2 - p3).getLengthSQ();
			const f32 b = (p1 - p3).getLengthSQ();
			const f32 c = (p1 - p2).getLengthSQ();
			// A triangle with a side of zero length has no defined angles.
			if (a == 0.f || b == 0.f || c == 0.f)
				continue;
			w[0] = std::acos((b + c - a) / (2.f * std::sqrt(b) * std::sqrt(c)));
			w[1] = std::acos((a + c - b) / (2.f * std::sqrt(a) * std::sqrt(c)));
			w[2] = std::acos((a + b - c) / (2.f * std::sqrt(a) * std::sqrt(b)));
		}
		buffer->getNormal(idx[i]) += n * w[0];
		buffer->getNormal(idx[i + 1]) += n * w[1];
		buffer->getNormal(idx[i + 2]) += n * w[2];
	}

	for (u32 i = 0; i < vertexCount; ++i)
		buffer->getNormal(i) = normalised(buffer->getNormal(i));
}

SMesh* CMeshManipulator::createMeshCopy(IMesh* mesh) const
{
	if (!mesh)
		return nullptr;
	SMesh* copy = new (EMH_DEFAULT) SMesh();
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
	{
		IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		if (!buffer)
			continue;
		switch (buffer->getVertexType())
		{
		case video::EVT_STANDARD:
			copyBuffer<video::S3DVertex>(copy, buffer);
			break;
		case video::EVT_2TCOORDS:
			copyBuffer<video::S3DVertex2TCoords>(copy, buffer);
			break;
		case video::EVT_TANGENTS:
			copyBuffer<video::S3DVertexTangents>(copy, buffer);
			break;
		default:
			break;
		}
	}
	copy->BoundingBox = mesh->getBoundingBox();
	return copy;
}
} // namespace zov::scene
