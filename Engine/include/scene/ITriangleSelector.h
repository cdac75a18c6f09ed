#pragma once

// Source of triangles for collision and picking. Queries never write more than
// arraySize triangles; the transform, when given, is applied to every corner.
#include "IReferenceCounted.h"
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
#include "core/line3d.h"
#include "core/triangle3d.h"

namespace zov::scene
{
class ITriangleSelector : public virtual IReferenceCounted
{
public:
	~ITriangleSelector() override = default;

	virtual s32 getTriangleCount() const = 0;
	virtual void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                          const core::matrix4* transform = nullptr) const = 0;
	virtual void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                          const core::aabbox3df& box, const core::matrix4* transform = nullptr) const = 0;
	virtual void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                          const core::line3df& line, const core::matrix4* transform = nullptr) const = 0;
};
} // namespace zov::scene
