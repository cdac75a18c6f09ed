#pragma once

// A scene node that casts a stencil shadow for a mesh.
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IMesh;

class IShadowVolumeSceneNode : public ISceneNode
{
public:
	IShadowVolumeSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id) : ISceneNode(parent, mgr, id) {}

	// Holds and grabs the mesh (null allowed); volumes follow at the next update.
	virtual void setShadowMesh(const IMesh* mesh) = 0;
	// Rebuilds every volume from the mesh and the driver's lights.
	virtual void updateShadowVolumes() = 0;
};
} // namespace zov::scene
