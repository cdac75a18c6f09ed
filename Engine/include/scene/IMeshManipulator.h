#pragma once

// Operations on meshes (normals, copies, mapping) that the video driver hands out.
#include "IReferenceCounted.h"

namespace zov::scene
{
class IMeshManipulator : public virtual IReferenceCounted
{
public:
	~IMeshManipulator() override = default;
};
} // namespace zov::scene
