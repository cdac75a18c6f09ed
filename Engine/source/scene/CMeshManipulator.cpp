/*
 * Edits triangle meshes in place or builds new ones from them, for buffers holding one of three
 * vertex classes. In-place work loops over a mesh's buffers; scale and transform do so through
 * changeBuffers, which rebuilds the mesh box from the new buffer boxes. Copied, converted and
 * welded meshes come from meshFromBuffers, whose callback turns a source buffer into buffers of
 * the result. withVertexClass turns the run-time vertex type into a class the templates can use. A
 * new mesh belongs to the caller, who must drop it.
 */
#include "scene/CMeshManipulator.h"

#include "os/Printer.h"
#include "scene/CMeshBuffer.h"
#include "scene/IAnimatedMesh.h"
#include "scene/IMesh.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zov::scene
{
namespace
{
// Converted buffers keep at most this many indices (whole triangles) so
// every new vertex stays addressable by a 16-bit index; longer sources are
// split over several buffers.
constexpr u32 MAX_SPLIT_INDICES = 65535;

// Normalises unless the squared length is exactly zero.
core::vector3df normalisedCopy(core::vector3df v)
{
	return v.normalize();
}

// The order of the corners decides the side the normal points to: (0,0,0), (1,0,0), (0,1,0) gives
// (0,0,1), and swapping the last two gives (0,0,-1). Corners on one line give a zero vector.
core::vector3df faceNormal(const core::vector3df& p1, const core::vector3df& p2, const core::vector3df& p3)
{
	return normalisedCopy((p2 - p1).crossProduct(p3 - p1));
}

// Index count of the whole triangles of a 16-bit triangle list; 0 for a
// buffer with other indices.
u32 triangleIndexCount(const IMeshBuffer* buffer)
{
	if (!buffer || buffer->getIndexType() != video::EIT_16BIT || !buffer->getIndices())
		return 0;
	const u32 n = buffer->getIndexCount();
	// Left-over indices are cut off, so 8 indices count as 6, and a loop in steps of three can
	// read i + 2 without passing the end.
	return n - n % 3;
}

// True when the triangle starting at position i names existing vertices.
bool validTriangle(const u16* idx, u32 i, u32 vertexCount)
{
	// Checks the index values but not i itself; callers keep i below the count from
	// triangleIndexCount.
	return idx[i] < vertexCount && idx[i + 1] < vertexCount && idx[i + 2] < vertexCount;
}

// Calls f with the std::type_identity of the vertex class of the type;
// false for a type no class stands for.
template <class F>
bool withVertexClass(video::E_VERTEX_TYPE type, F&& f)
{
	switch (type)
	{
	case video::EVT_STANDARD:
		f(std::type_identity<video::S3DVertex>());
		return true;
	case video::EVT_2TCOORDS:
		f(std::type_identity<video::S3DVertex2TCoords>());
		return true;
	case video::EVT_TANGENTS:
		f(std::type_identity<video::S3DVertexTangents>());
		return true;
	default:
		return false;
	}
}

// Calls f on every vertex of a buffer of type 0, 1 or 2 as an S3DVertex.
template <class F>
bool forEachVertex(IMeshBuffer* buffer, F f)
{
	const u32 count = buffer->getVertexCount();
	void* v = buffer->getVertices();
	if (!v)
		return false;
	return withVertexClass(buffer->getVertexType(),
	                       [&](auto tag)
	                       {
		                       using T = typename decltype(tag)::type;
		                       // The pointer is cast to the real class before indexing, because
		                       // the larger vertex classes have a wider stride. Stepping through
		                       // them as S3DVertex would land inside a vertex.
		                       for (u32 i = 0; i < count; ++i)
			                       f(static_cast<T*>(v)[i]);
	                       });
}

// Member for member, whatever class the source is.
template <class T>
void copyBuffer(SMesh* target, const IMeshBuffer* source)
{
	// T must match the source's vertex type, since the raw vertex pointer is cast to it without a
	// check; createMeshCopy picks T through withVertexClass.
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
	// The mesh holds its own reference by now, so giving up the one from new leaves the mesh as
	// owner.
	copy->drop();
}

// Changes every buffer, then sets the mesh's box to the union of theirs,
// starting from the first buffer's (from a unit box when that one is missing).
template <class Change>
void changeBuffers(IMesh* mesh, Change change)
{
	core::aabbox3df box(-1, -1, -1, 1, 1, 1);
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
	{
		IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		// The change runs first because it rewrites the buffer's box that is read below. It is
		// also called with a null buffer and must cope with that.
		change(buffer);
		if (!buffer)
			continue;
		if (b == 0)
			box.reset(buffer->getBoundingBox());
		else
			box.addInternalBox(buffer->getBoundingBox());
	}
	mesh->setBoundingBox(box);
}

// A new mesh with the source's box and what add makes of each of its buffers.
template <class Add>
SMesh* meshFromBuffers(IMesh* mesh, Add add)
{
	SMesh* result = new (EMH_DEFAULT) SMesh();
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		if (const IMeshBuffer* buffer = mesh->getMeshBuffer(b))
			add(result, buffer);
	// The box is copied and not recomputed, since none of the callbacks moves a vertex.
	result->BoundingBox = mesh->getBoundingBox();
	return result;
}

// Target vertex made from a source vertex of any of the three kinds.
template <class T>
T convertVertex(const IMeshBuffer* source, u32 i);

template <>
video::S3DVertex convertVertex<video::S3DVertex>(const IMeshBuffer* source, u32 i)
{
	// Indexing happens in the source's own class to get the stride right; the return then cuts the
	// vertex down to its S3DVertex part. Any other type is read as a standard vertex, so callers
	// check knownVertexType first.
	switch (source->getVertexType())
	{
	case video::EVT_2TCOORDS:
		return static_cast<const video::S3DVertex2TCoords*>(source->getVertices())[i];
	case video::EVT_TANGENTS:
		return static_cast<const video::S3DVertexTangents*>(source->getVertices())[i];
	default:
		return static_cast<const video::S3DVertex*>(source->getVertices())[i];
	}
}

template <>
video::S3DVertexTangents convertVertex<video::S3DVertexTangents>(const IMeshBuffer* source, u32 i)
{
	if (source->getVertexType() == video::EVT_TANGENTS)
		return static_cast<const video::S3DVertexTangents*>(source->getVertices())[i];
	const video::S3DVertex v = convertVertex<video::S3DVertex>(source, i);
	// Tangent and binormal are not set here; createMeshWithTangents fills them in afterwards with
	// computeTangents.
	video::S3DVertexTangents t;
	t.Pos = v.Pos;
	t.Normal = v.Normal;
	t.Color = v.Color;
	t.TCoords = v.TCoords;
	return t;
}

template <>
video::S3DVertex2TCoords convertVertex<video::S3DVertex2TCoords>(const IMeshBuffer* source, u32 i)
{
	if (source->getVertexType() == video::EVT_2TCOORDS)
		return static_cast<const video::S3DVertex2TCoords*>(source->getVertices())[i];
	const video::S3DVertex v = convertVertex<video::S3DVertex>(source, i);
	// Normals are not carried over into two-coordinate vertices.
	return video::S3DVertex2TCoords(v.Pos, core::vector3df(0, 0, 0), v.Color, v.TCoords, v.TCoords);
}

// Also false when the buffer has no vertex storage, so a true result means that the vertex pointer
// may be cast and read.
bool knownVertexType(const IMeshBuffer* buffer)
{
	const video::E_VERTEX_TYPE t = buffer->getVertexType();
	return (t == video::EVT_STANDARD || t == video::EVT_2TCOORDS || t == video::EVT_TANGENTS) &&
	       buffer->getVertices();
}

// Appends buffers of T in which every whole, valid triangle of the source
// owns its three vertices; a source of more than 65535 indices is split.
// A source of an unknown vertex type gives one empty buffer.
template <class T>
void appendUnique(SMesh* target, const IMeshBuffer* source, core::array<CMeshBuffer<T>*>* made = nullptr)
{
	const u32 n = knownVertexType(source) ? triangleIndexCount(source) : 0;
	const u32 vertexCount = source->getVertexCount();
	const u16* idx = source->getIndices();
	CMeshBuffer<T>* buffer = nullptr;
	// Opens the next output buffer and makes it current. The mesh's reference keeps it alive after
	// the drop, and the pointers put in made own nothing, so they last no longer than the target's
	// buffers.
	auto start = [&]
	{
		buffer = new (EMH_DEFAULT) CMeshBuffer<T>();
		buffer->Material = source->getMaterial();
		const u32 room = std::min(n, MAX_SPLIT_INDICES);
		buffer->Vertices.reallocate(room);
		buffer->Indices.reallocate(room);
		buffer->BoundingBox = source->getBoundingBox();
		target->addMeshBuffer(buffer);
		buffer->drop();
		if (made)
			made->push_back(buffer);
	};
	start();
	for (u32 i = 0; i < n; i += 3)
	{
		if (!validTriangle(idx, i, vertexCount))
			continue;
		// 65535 is 3 * 21845, so a buffer fills up exactly at a triangle's end and its highest
		// index is 65534. A source of 70000 indices has 69999 in whole triangles; if they are
		// valid, 65535 go into the first buffer and 4464 into the second.
		if (buffer->Vertices.size() + 3 > MAX_SPLIT_INDICES)
			start();
		for (u32 k = 0; k < 3; ++k)
		{
			// The index goes in before the vertex, because the current size is the position the
			// vertex is about to take.
			buffer->Indices.push_back(static_cast<u16>(buffer->Vertices.size()));
			buffer->Vertices.push_back(convertVertex<T>(source, idx[i + k]));
		}
	}
}

// Interior angles of a triangle; false for a side of zero length.
bool cornerAngles(const core::vector3df& p1, const core::vector3df& p2, const core::vector3df& p3, f32 w[3])
{
	// Law of cosines on squared side lengths, where a, b and c lie opposite p1, p2 and p3. With a
	// = 25, b = 9 and c = 16 the first cosine is (9 + 16 - 25) / (2 * 3 * 4) = 0, a right angle at
	// p1.
	const f32 a = (p2 - p3).getLengthSQ();
	const f32 b = (p1 - p3).getLengthSQ();
	const f32 c = (p1 - p2).getLengthSQ();
	if (a == 0.f || b == 0.f || c == 0.f)
		return false;
	// Rounding may step just past ±1, where acos has no value.
	w[0] = std::acos(std::clamp((b + c - a) / (2.f * std::sqrt(b) * std::sqrt(c)), -1.f, 1.f));
	w[1] = std::acos(std::clamp((a + c - b) / (2.f * std::sqrt(a) * std::sqrt(c)), -1.f, 1.f));
	w[2] = std::acos(std::clamp((a + b - c) / (2.f * std::sqrt(a) * std::sqrt(b)), -1.f, 1.f));
	return true;
}

bool samePosition(const core::vector3df& a, const core::vector3df& b)
{
	const f32 e = 0.000001f;
	return a.X + e >= b.X && a.X - e <= b.X && a.Y + e >= b.Y && a.Y - e <= b.Y && a.Z + e >= b.Z &&
	       a.Z - e <= b.Z;
}

// Fills tangents and binormals and, on request, normals. Indices are used without a range check,
// so the buffer must come from appendUnique, which writes just indices of vertices it has
// appended. Smooth mode clears, sums and normalises; the other mode writes a corner's result
// directly.
void computeTangents(SMeshBufferTangents* buffer, bool recalculateNormals, bool smooth, bool angleWeighted)
{
	const u32 n = buffer->Indices.size() - buffer->Indices.size() % 3;
	core::array<video::S3DVertexTangents>& v = buffer->Vertices;
	const u16* idx = buffer->Indices.const_pointer();
	if (smooth)
	{
		for (u32 i = 0; i < v.size(); ++i)
		{
			// The triangle loop adds to these vectors, so they must start at zero. Normals are
			// cleared just when they are to be rebuilt; otherwise the source's normals survive.
			v[i].Tangent.set(0, 0, 0);
			v[i].Binormal.set(0, 0, 0);
			if (recalculateNormals)
				v[i].Normal.set(0, 0, 0);
		}
		for (u32 i = 0; i < n; i += 3)
		{
			video::S3DVertexTangents* c[3] = {&v[idx[i]], &v[idx[i + 1]], &v[idx[i + 2]]};
			// A triangle with two corners in one place has no usable plane and adds nothing to the
			// sums.
			if (samePosition(c[0]->Pos, c[1]->Pos) || samePosition(c[1]->Pos, c[2]->Pos) ||
			    samePosition(c[0]->Pos, c[2]->Pos))
				continue;
			f32 w[3] = {1.f, 1.f, 1.f};
			if (angleWeighted && !cornerAngles(c[0]->Pos, c[1]->Pos, c[2]->Pos, w))
				continue;
			for (u32 k = 0; k < 3; ++k)
			{
				// The corners are rotated so that corner k comes first: k = 1 reads corners 1, 2,
				// 0. Rotation keeps the winding, so the normal stays on the same side, whereas
				// swapping two corners would turn it over.
				const video::S3DVertexTangents* a = c[k];
				const video::S3DVertexTangents* b = c[(k + 1) % 3];
				const video::S3DVertexTangents* d = c[(k + 2) % 3];
				core::vector3df normal, tangent, binormal;
				CMeshManipulator::calculateTangents(normal, tangent, binormal, a->Pos, b->Pos, d->Pos,
				                                    a->TCoords, b->TCoords, d->TCoords);
				c[k]->Tangent += tangent * w[k];
				c[k]->Binormal += binormal * w[k];
				if (recalculateNormals)
					c[k]->Normal += normal * w[k];
			}
		}
		for (u32 i = 0; i < v.size(); ++i)
		{
			if (recalculateNormals)
				v[i].Normal = normalisedCopy(v[i].Normal);
			v[i].Tangent = normalisedCopy(v[i].Tangent);
			v[i].Binormal = normalisedCopy(v[i].Binormal);
		}
		return;
	}
	for (u32 i = 0; i < n; i += 3)
	{
		video::S3DVertexTangents* c[3] = {&v[idx[i]], &v[idx[i + 1]], &v[idx[i + 2]]};
		// calculateTangents writes a normal in any case, so it goes into a local array and reaches
		// the vertices just when recalculation is wanted.
		core::vector3df normal[3];
		for (u32 k = 0; k < 3; ++k)
		{
			const video::S3DVertexTangents* a = c[k];
			const video::S3DVertexTangents* b = c[(k + 1) % 3];
			const video::S3DVertexTangents* d = c[(k + 2) % 3];
			CMeshManipulator::calculateTangents(normal[k], c[k]->Tangent, c[k]->Binormal, a->Pos, b->Pos,
			                                    d->Pos, a->TCoords, b->TCoords, d->TCoords);
		}
		if (recalculateNormals)
			for (u32 k = 0; k < 3; ++k)
				c[k]->Normal = normal[k];
	}
}

bool inRange(f32 candidate, f32 reference, f32 tolerance)
{
	return reference - tolerance <= candidate && candidate <= reference + tolerance;
}

bool inRange(const core::vector3df& c, const core::vector3df& r, f32 t)
{
	return inRange(c.X, r.X, t) && inRange(c.Y, r.Y, t) && inRange(c.Z, r.Z, t);
}

bool inRange(const core::vector2df& c, const core::vector2df& r, f32 t)
{
	return inRange(c.X, r.X, t) && inRange(c.Y, r.Y, t);
}

// The caller's tolerance covers position and normal. Texture coordinates get the fixed rounding
// error and colours must be equal, so a large tolerance does not close texture seams or blend
// colours.
bool weldEqual(const video::S3DVertex& j, const video::S3DVertex& i, f32 t)
{
	return inRange(j.Pos, i.Pos, t) && inRange(j.Normal, i.Normal, t) &&
	       inRange(j.TCoords, i.TCoords, core::ROUNDING_ERROR_f32) && j.Color == i.Color;
}

bool weldEqual(const video::S3DVertex2TCoords& j, const video::S3DVertex2TCoords& i, f32 t)
{
	// The casts select the S3DVertex overload; without them this function would call itself
	// without end.
	return weldEqual(static_cast<const video::S3DVertex&>(j), static_cast<const video::S3DVertex&>(i), t) &&
	       inRange(j.TCoords2, i.TCoords2, core::ROUNDING_ERROR_f32);
}

bool weldEqual(const video::S3DVertexTangents& j, const video::S3DVertexTangents& i, f32 t)
{
	return weldEqual(static_cast<const video::S3DVertex&>(j), static_cast<const video::S3DVertex&>(i), t) &&
	       inRange(j.Tangent, i.Tangent, t) && inRange(j.Binormal, i.Binormal, t);
}

// redirect maps a source vertex to its place in the new buffer and must have room for the source's
// vertex count. Each vertex is compared with those before it, so the time grows with the square of
// the count.
template <class T>
void weldBuffer(SMesh* target, const IMeshBuffer* source, f32 tolerance, core::array<u32>& redirect)
{
	CMeshBuffer<T>* buffer = new (EMH_DEFAULT) CMeshBuffer<T>();
	buffer->BoundingBox = source->getBoundingBox();
	buffer->Material = source->getMaterial();
	target->addMeshBuffer(buffer);
	buffer->drop();

	const u32 v = source->getVertexCount();
	const T* vertices = static_cast<const T*>(source->getVertices());
	buffer->Vertices.reallocate(v);
	for (u32 i = 0; i < v; ++i)
	{
		bool found = false;
		for (u32 j = 0; j < i; ++j)
			if (weldEqual(vertices[j], vertices[i], tolerance))
			{
				// The comparison runs against source vertices, merged ones included, so matches
				// can chain. With a tolerance of 1 and X at 0, 0.9 and 1.8, the second joins the
				// first, and the third matches the second and so lands on the first, although they
				// are 1.8 apart.
				redirect[i] = redirect[j];
				found = true;
				break;
			}
		if (!found)
		{
			redirect[i] = buffer->Vertices.size();
			buffer->Vertices.push_back(vertices[i]);
		}
	}
	// Triangles naming vertices that do not exist are left out.
	const u32 n = triangleIndexCount(source);
	const u16* idx = source->getIndices();
	buffer->Indices.reallocate(n);
	for (u32 i = 0; i < n; i += 3)
	{
		if (!validTriangle(idx, i, v))
			continue;
		// A triangle whose corners were merged is kept, with the same index appearing more than
		// once.
		for (u32 k = 0; k < 3; ++k)
			buffer->Indices.push_back(static_cast<u16>(redirect[idx[i + k]]));
	}
}
} // namespace

CMeshManipulator::CMeshManipulator() = default;

void CMeshManipulator::flipSurfaces(IMesh* mesh) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
	{
		IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		const u32 n = triangleIndexCount(buffer);
		u16* idx = n ? buffer->getIndices() : nullptr;
		// Swapping two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1. Vertices and their
		// normals stay as they are. Buffers without 16-bit indices have n = 0 and are passed over.
		for (u32 i = 0; i < n; i += 3)
			std::swap(idx[i + 1], idx[i + 2]);
	}
}

void CMeshManipulator::setVertexColorAlpha(IMesh* mesh, s32 alpha) const
{
	if (!mesh)
		return;
	// Only the low eight bits count, so 256 becomes 0 and -1 becomes 255.
	const u32 a = static_cast<u32>(alpha) & 0xFFu;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		if (IMeshBuffer* buffer = mesh->getMeshBuffer(b))
			forEachVertex(buffer, [a](video::S3DVertex& v) { v.Color.setAlpha(a); });
}

void CMeshManipulator::setVertexColors(IMesh* mesh, video::SColor color) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		if (IMeshBuffer* buffer = mesh->getMeshBuffer(b))
			forEachVertex(buffer, [color](video::S3DVertex& v) { v.Color = color; });
}

void CMeshManipulator::recalculateNormals(IMesh* mesh, bool smooth, bool angleWeighted) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		recalculateNormals(mesh->getMeshBuffer(b), smooth, angleWeighted);
}

// Flat mode writes the face normal to the three corners, and a vertex shared by several triangles
// keeps that of the last one. Smooth mode sums the face normals at a vertex and normalises the
// sum. A vertex that no valid triangle names is left alone in flat mode but ends with a zero
// normal in smooth mode.
void CMeshManipulator::recalculateNormals(IMeshBuffer* buffer, bool smooth, bool angleWeighted) const
{
	if (!buffer)
		return;
	const u32 indexCount = triangleIndexCount(buffer);
	const u32 vertexCount = buffer->getVertexCount();
	const u16* idx = buffer->getIndices();

	if (!smooth)
	{
		for (u32 i = 0; i < indexCount; i += 3)
		{
			if (!validTriangle(idx, i, vertexCount))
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
		if (!validTriangle(idx, i, vertexCount))
			continue;
		const core::vector3df& p1 = buffer->getPosition(idx[i]);
		const core::vector3df& p2 = buffer->getPosition(idx[i + 1]);
		const core::vector3df& p3 = buffer->getPosition(idx[i + 2]);
		const core::vector3df n = faceNormal(p1, p2, p3);
		f32 w[3] = {1.f, 1.f, 1.f};
		// A triangle with a side of zero length has no defined angles.
		if (angleWeighted && !cornerAngles(p1, p2, p3, w))
			continue;
		// n has unit length, so a triangle's size has no influence: it counts as 1, or by its
		// angle at that corner.
		buffer->getNormal(idx[i]) += n * w[0];
		buffer->getNormal(idx[i + 1]) += n * w[1];
		buffer->getNormal(idx[i + 2]) += n * w[2];
	}

	for (u32 i = 0; i < vertexCount; ++i)
		buffer->getNormal(i) = normalisedCopy(buffer->getNormal(i));
}

void CMeshManipulator::scale(IMesh* mesh, const core::vector3df& factor) const
{
	if (!mesh)
		return;
	changeBuffers(mesh, [&](IMeshBuffer* buffer) { scale(buffer, factor); });
}

void CMeshManipulator::scale(IMeshBuffer* buffer, const core::vector3df& factor) const
{
	if (!buffer)
		return;
	core::aabbox3df box(-1, -1, -1, 1, 1, 1);
	const u32 count = buffer->getVertexCount();
	if (count)
		box.reset(buffer->getPosition(0) * factor);
	for (u32 i = 0; i < count; ++i)
	{
		buffer->getPosition(i) *= factor;
		box.addInternalPoint(buffer->getPosition(i));
	}
	buffer->setBoundingBox(box);
}

void CMeshManipulator::scaleTCoords(IMesh* mesh, const core::vector2df& factor, u32 level) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
		scaleTCoords(mesh->getMeshBuffer(b), factor, level);
}

void CMeshManipulator::scaleTCoords(IMeshBuffer* buffer, const core::vector2df& factor, u32 level) const
{
	if (!buffer)
		return;
	const u32 count = buffer->getVertexCount();
	// Level 1 is the first coordinate set; any other value selects the second.
	if (level == 1)
	{
		for (u32 i = 0; i < count; ++i)
		{
			core::vector2df& tc = buffer->getTCoords(i, 0);
			tc.set(tc.X * factor.X, tc.Y * factor.Y);
		}
		return;
	}
	// Second coordinates exist only in two-coordinate vertices.
	if (buffer->getVertexType() != video::EVT_2TCOORDS || !buffer->getVertices())
		return;
	video::S3DVertex2TCoords* v = static_cast<video::S3DVertex2TCoords*>(buffer->getVertices());
	for (u32 i = 0; i < count; ++i)
		v[i].TCoords2.set(v[i].TCoords2.X * factor.X, v[i].TCoords2.Y * factor.Y);
}

void CMeshManipulator::transform(IMesh* mesh, const core::matrix4& m) const
{
	if (!mesh)
		return;
	changeBuffers(mesh, [&](IMeshBuffer* buffer) { transform(buffer, m); });
}

void CMeshManipulator::transform(IMeshBuffer* buffer, const core::matrix4& m) const
{
	if (!buffer)
		return;
	const u32 count = buffer->getVertexCount();
	// An empty buffer keeps its present box here, unlike in scale.
	if (!count)
		return;
	core::aabbox3df box;
	for (u32 i = 0; i < count; ++i)
	{
		const core::vector3df p = buffer->getPosition(i);
		// Elements 12 to 14 hold the translation, which applies to positions alone. A matrix that
		// just moves by (5,0,0) shifts the points and leaves the normals unchanged. Normals are
		// brought back to unit length afterwards, since the matrix may scale.
		const core::vector3df q(m[0] * p.X + m[4] * p.Y + m[8] * p.Z + m[12],
		                        m[1] * p.X + m[5] * p.Y + m[9] * p.Z + m[13],
		                        m[2] * p.X + m[6] * p.Y + m[10] * p.Z + m[14]);
		buffer->getPosition(i) = q;
		const core::vector3df n = buffer->getNormal(i);
		buffer->getNormal(i) = normalisedCopy(core::vector3df(m[0] * n.X + m[4] * n.Y + m[8] * n.Z,
		                                                      m[1] * n.X + m[5] * n.Y + m[9] * n.Z,
		                                                      m[2] * n.X + m[6] * n.Y + m[10] * n.Z));
		if (i == 0)
			box.reset(q);
		else
			box.addInternalPoint(q);
	}
	buffer->setBoundingBox(box);
}

SMesh* CMeshManipulator::createMeshCopy(IMesh* mesh) const
{
	if (!mesh)
		return nullptr;
	return meshFromBuffers(
	    mesh,
	    [](SMesh* copy, const IMeshBuffer* buffer)
	    {
		    // Buffers of an unknown type or without vertices are left out, so later buffers can
		    // have a lower number in the copy than in the source.
		    if (knownVertexType(buffer))
			    withVertexClass(buffer->getVertexType(),
			                    [&](auto tag) { copyBuffer<typename decltype(tag)::type>(copy, buffer); });
	    });
}

void CMeshManipulator::makePlanarTextureMapping(IMesh* mesh, f32 resolution) const
{
	if (!mesh)
		return;
	const u32 count = mesh->getMeshBufferCount();
	for (u32 b = 0; b < count; ++b)
	{
		IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		const u32 n = triangleIndexCount(buffer);
		if (!n)
			continue;
		const u32 vertexCount = buffer->getVertexCount();
		const u16* idx = buffer->getIndices();
		for (u32 i = 0; i < n; i += 3)
		{
			if (!validTriangle(idx, i, vertexCount))
				continue;
			core::vector3df normal = faceNormal(buffer->getPosition(idx[i]), buffer->getPosition(idx[i + 1]),
			                                    buffer->getPosition(idx[i + 2]));
			// The sign is dropped so that opposite faces are mapped along the same axes.
			normal.set(std::fabs(normal.X), std::fabs(normal.Y), std::fabs(normal.Z));
			for (u32 k = 0; k < 3; ++k)
			{
				const core::vector3df& p = buffer->getPosition(idx[i + k]);
				core::vector2df& tc = buffer->getTCoords(idx[i + k], 0);
				// The axis the face looks along most is left out and the other two become
				// coordinates. For a normal of (0,1,0), position (4,7,2) and resolution 0.5 give
				// (2,1). A tie for the largest falls to the last case, X and Y. A vertex shared by
				// triangles facing different ways keeps the last mapping.
				if (normal.X > normal.Y && normal.X > normal.Z)
					tc.set(p.Y * resolution, p.Z * resolution);
				else if (normal.Y > normal.X && normal.Y > normal.Z)
					tc.set(p.X * resolution, p.Z * resolution);
				else
					tc.set(p.X * resolution, p.Y * resolution);
			}
		}
	}
}

IMesh* CMeshManipulator::createMeshWithTangents(IMesh* mesh, bool recalculateNormals, bool smooth,
                                                bool angleWeighted) const
{
	if (!mesh)
		return nullptr;
	// Collects the new buffers in their tangent class, because the mesh itself hands them out as
	// plain IMeshBuffer. The tangents are computed in a second pass, once the buffers are
	// complete.
	core::array<SMeshBufferTangents*> made;
	SMesh* result = meshFromBuffers(mesh, [&](SMesh* target, const IMeshBuffer* buffer)
	                                { appendUnique<video::S3DVertexTangents>(target, buffer, &made); });
	for (u32 i = 0; i < made.size(); ++i)
		computeTangents(made[i], recalculateNormals, smooth, angleWeighted);
	return result;
}

IMesh* CMeshManipulator::createMeshWith2TCoords(IMesh* mesh) const
{
	if (!mesh)
		return nullptr;
	return meshFromBuffers(mesh, [](SMesh* target, const IMeshBuffer* buffer)
	                       { appendUnique<video::S3DVertex2TCoords>(target, buffer); });
}

IMesh* CMeshManipulator::createMeshUniquePrimitives(IMesh* mesh) const
{
	if (!mesh)
		return nullptr;
	return meshFromBuffers(mesh,
	                       [](SMesh* target, const IMeshBuffer* buffer)
	                       {
		                       // Here a buffer of unknown type is skipped, where the two
		                       // conversions above add an empty one for it.
		                       if (knownVertexType(buffer))
			                       withVertexClass(
			                           buffer->getVertexType(), [&](auto tag)
			                           { appendUnique<typename decltype(tag)::type>(target, buffer); });
	                       });
}

IMesh* CMeshManipulator::createMeshWelded(IMesh* mesh, f32 tolerance) const
{
	if (!mesh)
		return nullptr;
	// One scratch table serves all the buffers and just grows. Values left from an earlier buffer
	// do no harm, since weldBuffer writes the entries of its own vertices before reading them.
	core::array<u32> redirect;
	return meshFromBuffers(
	    mesh,
	    [&](SMesh* target, const IMeshBuffer* buffer)
	    {
		    if (redirect.size() < buffer->getVertexCount())
			    redirect.set_used(buffer->getVertexCount());
		    bool welded = false;
		    // A buffer with no vertices passes as well, so an empty one of a known type still gets
		    // its counterpart. welded stays false for the rest, which are logged and left out.
		    if (knownVertexType(buffer) || !buffer->getVertexCount())
			    welded = withVertexClass(
			        buffer->getVertexType(), [&](auto tag)
			        { weldBuffer<typename decltype(tag)::type>(target, buffer, tolerance, redirect); });
		    if (!welded)
			    os::Printer::log("Cannot create welded mesh, vertex type unsupported", ELL_ERROR);
	    });
}

u32 CMeshManipulator::getPolyCount(IMesh* mesh) const
{
	if (!mesh)
		return 0;
	u32 count = 0;
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
		if (const IMeshBuffer* buffer = mesh->getMeshBuffer(b))
			count += buffer->getIndexCount() / 3;
	return count;
}

u32 CMeshManipulator::getPolyCount(IAnimatedMesh* mesh) const
{
	if (!mesh || mesh->getFrameCount() == 0)
		return 0;
	// An animated mesh is counted by its frame 0.
	return getPolyCount(mesh->getMesh(0, 255, -1, -1));
}

IAnimatedMesh* CMeshManipulator::createAnimatedMesh(IMesh* mesh, E_ANIMATED_MESH_TYPE type) const
{
	// A null mesh still gives an object, with no frame added. The caller owns the result.
	SAnimatedMesh* animated = new (EMH_DEFAULT) SAnimatedMesh();
	animated->Type = type;
	if (mesh)
	{
		animated->addMesh(mesh);
		animated->Box = mesh->getBoundingBox();
	}
	return animated;
}

void CMeshManipulator::calculateTangents(core::vector3df& normal, core::vector3df& tangent,
                                         core::vector3df& binormal, const core::vector3df& vt1,
                                         const core::vector3df& vt2, const core::vector3df& vt3,
                                         const core::vector2df& tc1, const core::vector2df& tc2,
                                         const core::vector2df& tc3)
{
	// v1 runs from vt2 to vt1 and v2 from vt1 to vt3, so v2 x v1 gives the same side as
	// faceNormal. If the three texture coordinates are equal, the differences vanish and tangent
	// and binormal come out as zero.
	const core::vector3df v1 = vt1 - vt2;
	const core::vector3df v2 = vt3 - vt1;
	normal = normalisedCopy(v2.crossProduct(v1));
	binormal = normalisedCopy(v1 * (tc3.X - tc1.X) - v2 * (tc1.X - tc2.X));
	tangent = normalisedCopy(v1 * (tc3.Y - tc1.Y) - v2 * (tc1.Y - tc2.Y));
	// Both vectors are turned together when tangent x binormal points away from the normal.
	// Corners (0,0,0), (1,0,0), (0,1,0) with coordinates (0,0), (1,0), (0,1) first give tangent
	// (-1,0,0) and binormal (0,1,0), whose product is (0,0,-1) against a normal of (0,0,1); the
	// result is (1,0,0) and (0,-1,0).
	if (tangent.crossProduct(binormal).dotProduct(normal) < 0.f)
	{
		tangent = -tangent;
		binormal = -binormal;
	}
}
} // namespace zov::scene
