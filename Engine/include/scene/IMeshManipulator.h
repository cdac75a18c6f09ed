#pragma once

// Operations on meshes after they are built or loaded: in place (normals,
// colours, scaling, transforms, texture coordinates) or as new meshes
// (copies, unique primitives, welding, tangent and two-coordinate vertices).
// Indices are read as 16-bit triangle lists; only whole triangles whose
// indices name existing vertices are visited, and buffers with 32-bit
// indices are left alone.
#include "IReferenceCounted.h"
#include "core/CMatrix4.h"
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "scene/EAnimatedMeshTypes.h"
#include "video/SColor.h"

namespace zov::scene
{
class IAnimatedMesh;
class IMesh;
class IMeshBuffer;
class SMesh;

class IMeshManipulator : public virtual IReferenceCounted
{
public:
	// Swaps the second and third index of every triangle.
	virtual void flipSurfaces(IMesh* mesh) const = 0;
	// The low 8 bits of alpha become every vertex's alpha.
	virtual void setVertexColorAlpha(IMesh* mesh, s32 alpha) const = 0;
	virtual void setVertexColors(IMesh* mesh, video::SColor color) const = 0;
	// Face normals of the triangle list; smooth sums them per vertex
	// (optionally weighted by the corner angles) and normalises.
	virtual void recalculateNormals(IMesh* mesh, bool smooth = false, bool angleWeighted = false) const = 0;
	virtual void recalculateNormals(IMeshBuffer* buffer, bool smooth = false,
	                                bool angleWeighted = false) const = 0;
	// Multiplies positions component-wise and resets the boxes.
	virtual void scale(IMesh* mesh, const core::vector3df& factor) const = 0;
	virtual void scale(IMeshBuffer* buffer, const core::vector3df& factor) const = 0;
	void scaleMesh(IMesh* mesh, const core::vector3df& factor) const { scale(mesh, factor); }
	// Level 1 scales the first coordinates, any other level the second (only
	// vertices that have them).
	virtual void scaleTCoords(IMesh* mesh, const core::vector2df& factor, u32 level = 1) const = 0;
	virtual void scaleTCoords(IMeshBuffer* buffer, const core::vector2df& factor, u32 level = 1) const = 0;
	// Positions by the matrix, normals by its rotation part (normalised).
	virtual void transform(IMesh* mesh, const core::matrix4& m) const = 0;
	virtual void transform(IMeshBuffer* buffer, const core::matrix4& m) const = 0;
	void transformMesh(IMesh* mesh, const core::matrix4& m) const { transform(mesh, m); }
	// A new mesh (one reference for the caller) whose buffers copy the
	// source's; null for a null mesh.
	virtual SMesh* createMeshCopy(IMesh* mesh) const = 0;
	// First texture coordinates from the positions, projected along the
	// dominant axis of each face normal.
	virtual void makePlanarTextureMapping(IMesh* mesh, f32 resolution = 0.001f) const = 0;
	virtual IMesh* createMeshWithTangents(IMesh* mesh, bool recalculateNormals = false, bool smooth = false,
	                                      bool angleWeighted = false) const = 0;
	virtual IMesh* createMeshWith2TCoords(IMesh* mesh) const = 0;
	// Every triangle gets vertices of its own.
	virtual IMesh* createMeshUniquePrimitives(IMesh* mesh) const = 0;
	// Vertices equal within the tolerance are merged; null for a null mesh.
	virtual IMesh* createMeshWelded(IMesh* mesh, f32 tolerance = core::ROUNDING_ERROR_f32) const = 0;
	virtual u32 getPolyCount(IMesh* mesh) const = 0;
	virtual u32 getPolyCount(IAnimatedMesh* mesh) const = 0;
	// A one-frame animated mesh of the given type around the mesh.
	virtual IAnimatedMesh* createAnimatedMesh(IMesh* mesh,
	                                          E_ANIMATED_MESH_TYPE type = EAMT_UNKNOWN) const = 0;

	~IMeshManipulator() override = default;
};
} // namespace zov::scene
