#pragma once

// Vertex data described as separate component views (position, normal,
// texture coordinates, colour), each with its own element type, address and
// stride in bytes. One description covers the engine's vertex records,
// interleaved buffers laid out by a vertex component mask and quantised data
// (16-bit values read as value * scale + offset).
//
// Vertex component mask: 0x1 position (3 floats), 0x2 normal (3 floats), 0x4
// colour (4 bytes), 0x10 << i texture set i (2 floats). The interleaved layout
// of a mask is position, normal, colour, then the texture sets in rising
// order, each only when its bit is set; the stride is the sum.
#include "core/CMatrix4.h"
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "video/EOrthoOrientation.h"
#include "video/S3DVertex.h"

namespace zov::video
{
// Bits of a vertex component mask.
enum E_VERTEX_COMPONENT : u32
{
	EVC_POSITION = 0x1,
	EVC_NORMAL = 0x2,
	EVC_COLOR = 0x4,
	EVC_TEXCOORD0 = 0x10,
	EVC_TEXCOORD1 = 0x20,
	// Every texture-set bit (0x10 << i for sets 0 to 3).
	EVC_TEXCOORD_MASK = 0xF0
};

// Element types of a component view.
enum E_COMPONENT_TYPE : u32
{
	ECT_BYTE = 0,
	ECT_UNSIGNED_BYTE = 1,
	ECT_SHORT = 2,
	ECT_UNSIGNED_SHORT = 3,
	// Values 4 to 6 are all 32-bit floats; the engine itself uses 6.
	ECT_FLOAT = 6
};

// Bytes of each component in an interleaved layout.
constexpr u32 VERTEX_POSITION_SIZE = 12;
constexpr u32 VERTEX_NORMAL_SIZE = 12;
constexpr u32 VERTEX_COLOR_SIZE = 4;
constexpr u32 VERTEX_TEXCOORD_SIZE = 8;

// Number of texture-coordinate sets a description can hold.
constexpr u32 VERTEX_TEXCOORD_SETS = 2;

struct S3DVertexComponentArrays
{
	// One component: element type, address of vertex 0's element and the
	// distance in bytes between vertices.
	struct SComponent
	{
		u32 Type;
		void* Pointer;
		u32 Stride;
	};

	// Texture coordinates carry their own dequantisation (only the first two
	// values of scale and offset are used).
	struct STexCoordComponent : SComponent
	{
		f32 Scale[3];
		f32 Offset[3];
	};

	// A typed read view for mesh tools: T is the stored element type, V what
	// an element reads as (value * scale + offset per axis).
	template <class V, class T>
	struct SAccessorEx
	{
		u32 Type = 0;
		u32 Stride = 0;
		const T* Pointer = nullptr;
		f32 Scale[3] = {1.f, 1.f, 1.f};
		f32 Offset[3] = {0.f, 0.f, 0.f};

		V get(u32 i) const
		{
			const T* e = reinterpret_cast<const T*>(reinterpret_cast<const u8*>(Pointer) + i * Stride);
			return V(static_cast<f32>(e[0]) * Scale[0] + Offset[0],
			         static_cast<f32>(e[1]) * Scale[1] + Offset[1],
			         static_cast<f32>(e[2]) * Scale[2] + Offset[2]);
		}
	};

	// Float position, normal and texture views (strides 12, 12, 8, 8), byte
	// colours (stride 4), all pointers null, scales and offsets zero.
	S3DVertexComponentArrays();

	// Points the views at an array of engine vertex records, or copies the
	// description when `type` is EVT_COMPONENT_ARRAYS. Scales and offsets are
	// kept; unknown types change nothing. S3DVertex has one set of texture
	// coordinates, which both sets then read.
	void assign(void* vertices, E_VERTEX_TYPE type);

	// 0 and a float view of the positions, or -1 when they are not floats.
	s32 getPositionAccessor(SAccessorEx<core::vector3df, f32>& accessor) const;
	// 0 and a view of 16-bit positions with the position scale and offset, or
	// -1 when they are not 16-bit.
	s32 getPositionAccessor(SAccessorEx<core::vector3df, s16>& accessor) const;

	SComponent Position;
	SComponent Normal;
	STexCoordComponent TexCoord[VERTEX_TEXCOORD_SETS];
	SComponent Color;
	// Filled by no vertex type: byte type, null pointer.
	SComponent Extra;
	// Dequantisation of 16-bit positions.
	f32 PositionScale[3];
	f32 PositionOffset[3];
};

namespace detail
{
// Stride of the interleaved layout of `mask`; readies `arrays` for
// assignPointers (strides or offsets). Texture sets without a view (bits
// above 0x20) take no room.
u32 getStrides(u32 mask, S3DVertexComponentArrays& arrays);
// Binds the layout worked out by getStrides to memory at `base`.
void assignPointers(u8* base, u32 stride, u32 mask, S3DVertexComponentArrays& arrays);
} // namespace detail

// Sphere-map texture coordinates from positions and normals (reflection of
// the eye vector), written for end - begin vertices starting at the given
// pointers; strides in bytes. With a normal matrix, normals are transformed
// by it and normalised; otherwise by m's upper 3x3 and left as they are.
void computeSphereMapTexCoords(const core::CMatrix4<f32>& m, const core::CMatrix4<f32>* normalMatrix,
                               u32 begin, u32 end, const core::vector3df* positions, u32 positionStride,
                               const core::vector3df* normals, u32 normalStride, core::vector2df* out,
                               u32 outStride, E_ORTHO_ORIENTATION orientation);

// Sphere-map texture coordinates from the transformed normals alone.
void computeSimpleSphereMapTexCoords(const core::CMatrix4<f32>& m, u32 begin, u32 end,
                                     const core::vector3df* normals, u32 normalStride, core::vector2df* out,
                                     u32 outStride, bool normalize, E_ORTHO_ORIENTATION orientation);
} // namespace zov::video
