#pragma once

// Operations on meshes (normals, copies, mapping) that the video driver hands
// out. Only the operations that the scene nodes use are declared so far; the
// rest join with the mesh tools.
#include "IReferenceCounted.h"

namespace zov::scene
{
class IMesh;
class IMeshBuffer;
class SMesh;

class IMeshManipulator : public virtual IReferenceCounted
{
public:
	// Face normals of the triangle list; smooth sums them per vertex
	// (optionally weighted by the corner angles) and normalises.
	virtual void recalculateNormals(IMesh* mesh, bool smooth = false, bool angleWeighted = false) const = 0;
	virtual void recalculateNormals(IMeshBuffer* buffer, bool smooth = false,
	                                bool angleWeighted = false) const = 0;
	// A new mesh (one reference for the caller) whose buffers copy the
	// source's; null for a null mesh.
	virtual SMesh* createMeshCopy(IMesh* mesh) const = 0;

	~IMeshManipulator() override = default;
};
} // namespace zov::scene
