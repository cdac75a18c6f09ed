#pragma once

// The engine's vertex records. All three start with position, normal, colour
// and first texture coordinates at the same offsets; their byte layouts are
// what GL reads (36, 44 and 60 bytes).
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "video/SColor.h"

namespace zov::video
{
enum E_VERTEX_TYPE
{
	// S3DVertex
	EVT_STANDARD = 0,
	// S3DVertex2TCoords
	EVT_2TCOORDS,
	// S3DVertexTangents
	EVT_TANGENTS,
	// The vertex pointer is an S3DVertexComponentArrays description.
	EVT_COMPONENT_ARRAYS
};

// Position, normal, colour and one set of texture coordinates.
struct S3DVertex
{
	S3DVertex() = default;
	S3DVertex(f32 x, f32 y, f32 z, f32 nx, f32 ny, f32 nz, SColor c, f32 tu, f32 tv)
	    : Pos(x, y, z), Normal(nx, ny, nz), Color(c), TCoords(tu, tv)
	{
	}
	S3DVertex(const core::vector3df& pos, const core::vector3df& normal, SColor color,
	          const core::vector2df& tcoords)
	    : Pos(pos), Normal(normal), Color(color), TCoords(tcoords)
	{
	}

	bool operator==(const S3DVertex& o) const
	{
		return Pos == o.Pos && Normal == o.Normal && Color == o.Color && TCoords == o.TCoords;
	}
	bool operator!=(const S3DVertex& o) const { return !(*this == o); }
	// Orders by position, then normal, colour value and coordinates.
	bool operator<(const S3DVertex& o) const
	{
		if (Pos != o.Pos)
			return Pos < o.Pos;
		if (Normal != o.Normal)
			return Normal < o.Normal;
		if (Color != o.Color)
			return Color.color() < o.Color.color();
		if (TCoords.X != o.TCoords.X)
			return TCoords.X < o.TCoords.X;
		return TCoords.Y < o.TCoords.Y;
	}

	static constexpr E_VERTEX_TYPE getType() { return EVT_STANDARD; }

	core::vector3df Pos;
	core::vector3df Normal;
	SColor Color;
	core::vector2df TCoords;
};

// Standard vertex with a second set of texture coordinates (light maps).
struct S3DVertex2TCoords : public S3DVertex
{
	S3DVertex2TCoords() = default;
	S3DVertex2TCoords(f32 x, f32 y, f32 z, f32 nx, f32 ny, f32 nz, SColor c, f32 tu, f32 tv, f32 tu2, f32 tv2)
	    : S3DVertex(x, y, z, nx, ny, nz, c, tu, tv), TCoords2(tu2, tv2)
	{
	}
	S3DVertex2TCoords(const core::vector3df& pos, const core::vector3df& normal, SColor color,
	                  const core::vector2df& tcoords, const core::vector2df& tcoords2)
	    : S3DVertex(pos, normal, color, tcoords), TCoords2(tcoords2)
	{
	}
	explicit S3DVertex2TCoords(const S3DVertex& o) : S3DVertex(o) {}

	bool operator==(const S3DVertex2TCoords& o) const
	{
		return S3DVertex::operator==(o) && TCoords2 == o.TCoords2;
	}
	bool operator!=(const S3DVertex2TCoords& o) const { return !(*this == o); }
	bool operator<(const S3DVertex2TCoords& o) const
	{
		if (S3DVertex::operator!=(o))
			return S3DVertex::operator<(o);
		if (TCoords2.X != o.TCoords2.X)
			return TCoords2.X < o.TCoords2.X;
		return TCoords2.Y < o.TCoords2.Y;
	}

	static constexpr E_VERTEX_TYPE getType() { return EVT_2TCOORDS; }

	core::vector2df TCoords2;
};

// Standard vertex with tangent and binormal (normal and parallax maps).
struct S3DVertexTangents : public S3DVertex
{
	S3DVertexTangents() = default;
	S3DVertexTangents(f32 x, f32 y, f32 z, f32 nx, f32 ny, f32 nz, SColor c, f32 tu, f32 tv, f32 tanx = 0.f,
	                  f32 tany = 0.f, f32 tanz = 0.f, f32 bx = 0.f, f32 by = 0.f, f32 bz = 0.f)
	    : S3DVertex(x, y, z, nx, ny, nz, c, tu, tv), Tangent(tanx, tany, tanz), Binormal(bx, by, bz)
	{
	}
	S3DVertexTangents(const core::vector3df& pos, const core::vector3df& normal, SColor color,
	                  const core::vector2df& tcoords, const core::vector3df& tangent = core::vector3df(),
	                  const core::vector3df& binormal = core::vector3df())
	    : S3DVertex(pos, normal, color, tcoords), Tangent(tangent), Binormal(binormal)
	{
	}
	explicit S3DVertexTangents(const S3DVertex& o) : S3DVertex(o) {}

	bool operator==(const S3DVertexTangents& o) const
	{
		return S3DVertex::operator==(o) && Tangent == o.Tangent && Binormal == o.Binormal;
	}
	bool operator!=(const S3DVertexTangents& o) const { return !(*this == o); }
	bool operator<(const S3DVertexTangents& o) const
	{
		if (S3DVertex::operator!=(o))
			return S3DVertex::operator<(o);
		if (Tangent != o.Tangent)
			return Tangent < o.Tangent;
		return Binormal < o.Binormal;
	}

	static constexpr E_VERTEX_TYPE getType() { return EVT_TANGENTS; }

	core::vector3df Tangent;
	core::vector3df Binormal;
};

// Bytes per vertex of the record types (0 for component arrays).
inline u32 getVertexPitchFromType(E_VERTEX_TYPE vertexType)
{
	switch (vertexType)
	{
	case EVT_STANDARD:
		return sizeof(S3DVertex);
	case EVT_2TCOORDS:
		return sizeof(S3DVertex2TCoords);
	case EVT_TANGENTS:
		return sizeof(S3DVertexTangents);
	default:
		return 0;
	}
}

static_assert(sizeof(S3DVertex) == 36);
static_assert(sizeof(S3DVertex2TCoords) == 44);
static_assert(sizeof(S3DVertexTangents) == 60);
} // namespace zov::video
