#pragma once

// A scene node that shows a static mesh.
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IMesh;

class IMeshSceneNode : public ISceneNode
{
public:
	explicit IMeshSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                        const core::quaternion& rotation = core::quaternion(),
	                        const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f))
	    : ISceneNode(id, position, rotation, scale)
	{
	}

	// A null mesh is ignored.
	virtual void setMesh(IMesh* mesh) = 0;
	virtual IMesh* getMesh() = 0;
	// Read-only: the node draws with the mesh buffers' own materials.
	virtual void setReadOnlyMaterials(bool readonly) = 0;
	virtual bool isReadOnlyMaterials() const = 0;
};
} // namespace zov::scene
