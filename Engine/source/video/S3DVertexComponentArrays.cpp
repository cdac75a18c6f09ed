/*
 * Describes where each vertex component lies in memory, as a type, a pointer and a stride, and
 * computes sphere-map texture coordinates from such strided data. assign() points the views at
 * whole engine vertex records, while getStrides() and assignPointers() lay out interleaved
 * vertices holding just the components of a mask. The views own nothing: the vertex memory must
 * outlive them, and copying a description copies pointers, not vertices.
 */
#include "video/S3DVertexComponentArrays.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace zov::video
{
namespace
{
// Vertex records may sit at any address the caller gives: read and write
// through memcpy.
template <class T>
T readAt(const void* base, u32 i, u32 stride)
{
	T value;
	// The index is widened before multiplying, so on 64-bit targets a large buffer's offset does
	// not wrap at 32 bits.
	std::memcpy(&value, static_cast<const u8*>(base) + std::size_t(i) * stride, sizeof(T));
	return value;
}

template <class T>
void writeAt(void* base, u32 i, u32 stride, const T& value)
{
	std::memcpy(static_cast<u8*>(base) + std::size_t(i) * stride, &value, sizeof(T));
}

// Null stays null: a description of no vertices has no components.
void* offsetPointer(void* base, std::size_t offset)
{
	return base ? static_cast<u8*>(base) + offset : nullptr;
}

void setComponent(S3DVertexComponentArrays::SComponent& c, u32 type, void* pointer, u32 stride)
{
	c.Type = type;
	c.Pointer = pointer;
	c.Stride = stride;
}

// Byte offsets inside every engine vertex record (S3DVertex comes first).
constexpr std::size_t NORMAL_OFFSET = 12;
// Position fills bytes 0 to 11 and the normal 12 to 23, so the colour starts at 24. Its 4 bytes
// put the first texture pair at 28, and the 8 bytes of that pair put the second at 36.
constexpr std::size_t COLOR_OFFSET = 24;
constexpr std::size_t TCOORDS_OFFSET = 28;
constexpr std::size_t TCOORDS2_OFFSET = 36;

// Points the views at vertex records whose first 36 bytes are an S3DVertex.
void assignRecords(S3DVertexComponentArrays& a, void* vertices, u32 size, void* tcoords1)
{
	setComponent(a.Position, ECT_FLOAT, vertices, size);
	setComponent(a.Normal, ECT_FLOAT, offsetPointer(vertices, NORMAL_OFFSET), size);
	setComponent(a.TexCoord[0], ECT_FLOAT, offsetPointer(vertices, TCOORDS_OFFSET), size);
	setComponent(a.TexCoord[1], ECT_FLOAT, tcoords1, size);
	setComponent(a.Color, ECT_UNSIGNED_BYTE, offsetPointer(vertices, COLOR_OFFSET), size);
	setComponent(a.Extra, ECT_UNSIGNED_BYTE, nullptr, size);
}

// Scales (x, y) by k and places it around the map's centre (0.5, 0.5), turned or flipped by the
// orientation. For x = 1, y = 0, k = 0.5, EOO_0 and EOO_180 give (1, 0.5), since EOO_180 flips
// only y; EOO_90 gives (0.5, 0) and EOO_270 gives (0.5, 1). An unknown orientation clears `ok`,
// and the callers then write nothing.
core::vector2df orient(f32 x, f32 y, f32 k, E_ORTHO_ORIENTATION orientation, bool& ok)
{
	ok = true;
	switch (orientation)
	{
	case EOO_0:
		return core::vector2df(0.5f + x * k, 0.5f + y * k);
	case EOO_90:
		return core::vector2df(0.5f + y * k, 0.5f - x * k);
	case EOO_180:
		return core::vector2df(0.5f + x * k, 0.5f - y * k);
	case EOO_270:
		return core::vector2df(0.5f + y * k, 0.5f + x * k);
	default:
		ok = false;
		return core::vector2df();
	}
}
} // namespace

S3DVertexComponentArrays::S3DVertexComponentArrays()
{
	// Without data yet, each stride is that of a tightly packed array of the component alone.
	setComponent(Position, ECT_FLOAT, nullptr, VERTEX_POSITION_SIZE);
	setComponent(Normal, ECT_FLOAT, nullptr, VERTEX_NORMAL_SIZE);
	for (STexCoordComponent& t : TexCoord)
	{
		setComponent(t, ECT_FLOAT, nullptr, VERTEX_TEXCOORD_SIZE);
		for (u32 i = 0; i < 3; ++i)
			t.Scale[i] = t.Offset[i] = 0.f;
	}
	setComponent(Color, ECT_UNSIGNED_BYTE, nullptr, VERTEX_COLOR_SIZE);
	setComponent(Extra, ECT_UNSIGNED_BYTE, nullptr, VERTEX_COLOR_SIZE);
	// The s16 position accessor hands out these zeros until real values are stored.
	for (u32 i = 0; i < 3; ++i)
		PositionScale[i] = PositionOffset[i] = 0.f;
}

void S3DVertexComponentArrays::assign(void* vertices, E_VERTEX_TYPE type)
{
	switch (type)
	{
	case EVT_STANDARD:
		// A standard vertex has one texture set, so the second view shares it and both sets read
		// the same coordinates.
		assignRecords(*this, vertices, sizeof(S3DVertex), offsetPointer(vertices, TCOORDS_OFFSET));
		break;
	case EVT_2TCOORDS:
		assignRecords(*this, vertices, sizeof(S3DVertex2TCoords), offsetPointer(vertices, TCOORDS2_OFFSET));
		break;
	case EVT_TANGENTS:
		// Tangent records offer no second texture set, so that view becomes null.
		assignRecords(*this, vertices, sizeof(S3DVertexTangents), nullptr);
		break;
	case EVT_COMPONENT_ARRAYS:
		// Here `vertices` is itself a description, not vertex data. Null or this same object
		// leaves the views as they are.
		if (vertices && vertices != this)
			*this = *static_cast<const S3DVertexComponentArrays*>(vertices);
		break;
	default:
		break;
	}
}

s32 S3DVertexComponentArrays::getPositionAccessor(SAccessorEx<core::vector3df, f32>& accessor) const
{
	// On a missing pointer or another type the accessor is left untouched, so callers must check
	// for -1 before using it.
	if (!Position.Pointer || Position.Type != ECT_FLOAT)
		return -1;
	accessor.Type = ECT_FLOAT;
	accessor.Stride = Position.Stride;
	accessor.Pointer = static_cast<const f32*>(Position.Pointer);
	for (u32 i = 0; i < 3; ++i)
	{
		// Float positions are stored as they are, hence the identity scale and offset.
		accessor.Scale[i] = 1.f;
		accessor.Offset[i] = 0.f;
	}
	return 0;
}

s32 S3DVertexComponentArrays::getPositionAccessor(SAccessorEx<core::vector3df, s16>& accessor) const
{
	if (!Position.Pointer || Position.Type != ECT_SHORT)
		return -1;
	accessor.Type = ECT_SHORT;
	accessor.Stride = Position.Stride;
	accessor.Pointer = static_cast<const s16*>(Position.Pointer);
	for (u32 i = 0; i < 3; ++i)
	{
		// Short positions are quantised; the scale and offset needed to decode them travel with
		// the accessor.
		accessor.Scale[i] = PositionScale[i];
		accessor.Offset[i] = PositionOffset[i];
	}
	return 0;
}

namespace detail
{
// Adds up the sizes of the components in `mask` to get the size of one interleaved vertex, then
// gives that stride to the views concerned. Views outside the mask keep their old stride, except
// Position, which is always set.
u32 getStrides(u32 mask, S3DVertexComponentArrays& arrays)
{
	u32 stride = 0;
	if (mask & EVC_POSITION)
		stride += VERTEX_POSITION_SIZE;
	if (mask & EVC_NORMAL)
		stride += VERTEX_NORMAL_SIZE;
	if (mask & EVC_COLOR)
		stride += VERTEX_COLOR_SIZE;
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
		if (mask & (EVC_TEXCOORD0 << i))
			stride += VERTEX_TEXCOORD_SIZE;

	arrays.Position.Stride = stride;
	if (mask & EVC_NORMAL)
		arrays.Normal.Stride = stride;
	if (mask & EVC_COLOR)
		arrays.Color.Stride = stride;
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
		if (mask & (EVC_TEXCOORD0 << i))
			arrays.TexCoord[i].Stride = stride;
	return stride;
}

// Places the components in the fixed order position, normal, colour, texture sets, moving the
// offset on only for those in `mask`. Use the mask given to getStrides(), so that the stride
// covers exactly what is laid out here. Pointers of components outside the mask are not cleared.
void assignPointers(u8* base, u32 stride, u32 mask, S3DVertexComponentArrays& arrays)
{
	u32 offset = 0;
	arrays.Position.Stride = stride;
	if (mask & EVC_POSITION)
	{
		arrays.Position.Pointer = base;
		offset += VERTEX_POSITION_SIZE;
	}
	if (mask & EVC_NORMAL)
	{
		arrays.Normal.Pointer = base + offset;
		arrays.Normal.Stride = stride;
		offset += VERTEX_NORMAL_SIZE;
	}
	if (mask & EVC_COLOR)
	{
		arrays.Color.Pointer = base + offset;
		arrays.Color.Stride = stride;
		offset += VERTEX_COLOR_SIZE;
	}
	for (u32 i = 0; i < VERTEX_TEXCOORD_SETS; ++i)
	{
		if (mask & (EVC_TEXCOORD0 << i))
		{
			arrays.TexCoord[i].Pointer = base + offset;
			arrays.TexCoord[i].Stride = stride;
			offset += VERTEX_TEXCOORD_SIZE;
		}
	}
}
} // namespace detail

// Reflects the direction to each transformed vertex about its normal and turns the reflection into
// a map point, as OpenGL's sphere mapping does. With e = (0, 0, -1) and n = (0.6, 0, 0.8), r is
// (0.96, 0, 0.28), the length 1.6 and k 0.3125, so EOO_0 gives (0.8, 0.5).
void computeSphereMapTexCoords(const core::CMatrix4<f32>& m, const core::CMatrix4<f32>* normalMatrix,
                               u32 begin, u32 end, const core::vector3df* positions, u32 positionStride,
                               const core::vector3df* normals, u32 normalStride, core::vector2df* out,
                               u32 outStride, E_ORTHO_ORIENTATION orientation)
{
	if (end <= begin)
		return;
	// The range only supplies a count: reading and writing start at element 0 of the arrays, not
	// at element `begin`.
	const u32 count = end - begin;
	for (u32 i = 0; i < count; ++i)
	{
		core::vector3df e;
		m.transformVect(e, readAt<core::vector3df>(positions, i, positionStride));
		e.normalize();

		core::vector3df n;
		const core::vector3df normal = readAt<core::vector3df>(normals, i, normalStride);
		if (normalMatrix)
		{
			// The reflection formula needs a unit normal. A separate normal matrix may scale, so
			// its result is normalised; without one, the input normals must be unit length and `m`
			// must not scale them.
			normalMatrix->rotateVect(n, normal);
			n.normalize();
		}
		else
		{
			m.rotateVect(n, normal);
		}

		const core::vector3df r = e - n * (2.f * e.dotProduct(n));
		const f32 length = std::sqrt(r.X * r.X + r.Y * r.Y + (r.Z + 1.f) * (r.Z + 1.f));
		// A reflection straight along -z has no defined map point: take the centre.
		const f32 k = length > 0.f ? 0.5f / length : 0.f;

		bool ok;
		const core::vector2df uv = orient(r.X, r.Y, k, orientation, ok);
		if (ok)
			writeAt(out, i, outStride, uv);
	}
}

// Uses the rotated normal alone, without position or reflection, and maps -1..1 onto 0..1: under
// EOO_0 a normal with X = 0.6 and Y = -0.2 gives (0.8, 0.4). Without `normalize`, normals longer
// than 1 can land outside that range.
void computeSimpleSphereMapTexCoords(const core::CMatrix4<f32>& m, u32 begin, u32 end,
                                     const core::vector3df* normals, u32 normalStride, core::vector2df* out,
                                     u32 outStride, bool normalize, E_ORTHO_ORIENTATION orientation)
{
	if (end <= begin)
		return;
	const u32 count = end - begin;
	for (u32 i = 0; i < count; ++i)
	{
		core::vector3df n;
		m.rotateVect(n, readAt<core::vector3df>(normals, i, normalStride));
		if (normalize)
			n.normalize();

		bool ok;
		const core::vector2df uv = orient(n.X, n.Y, 0.5f, orientation, ok);
		if (ok)
			writeAt(out, i, outStride, uv);
	}
}
} // namespace zov::video
