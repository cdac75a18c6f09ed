#pragma once

// A mesh with frames: every frame is a static mesh. As a mesh it answers for
// its first frame.
#include "core/zovString.h"
#include "scene/EAnimatedMeshTypes.h"
#include "scene/IMesh.h"

namespace zov::scene
{
class IAnimatedMesh : public IMesh
{
public:
	// A copy of the user-property text.
	core::stringc getUserProperty() const override { return UserProperty; }

	virtual u32 getFrameCount() const = 0;
	// The mesh of a frame; detail level 255 is the full mesh.
	virtual IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1,
	                       s32 endFrameLoop = -1) = 0;
	virtual E_ANIMATED_MESH_TYPE getMeshType() const { return EAMT_UNKNOWN; }

protected:
	core::stringc UserProperty;
};
} // namespace zov::scene
