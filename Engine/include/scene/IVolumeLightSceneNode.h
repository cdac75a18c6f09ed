#pragma once

// A scene node that draws a light cone: a rectangular foot and sheets of
// triangles fanning out from its edges, blended over the scene.
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IVolumeLightSceneNode : public ISceneNode
{
public:
	IVolumeLightSceneNode(s32 id, const core::vector3df& position, const core::quaternion& rotation,
	                      const core::vector3df& scale)
	    : ISceneNode(id, position, rotation, scale)
	{
	}

	virtual void setSubDivideU(u32 inU) = 0;
	virtual void setSubDivideV(u32 inV) = 0;
	virtual u32 getSubDivideU() const = 0;
	virtual u32 getSubDivideV() const = 0;
	virtual void setFootColour(video::SColor inColour) = 0;
	virtual void setTailColour(video::SColor inColour) = 0;
	virtual video::SColor getFootColour() const = 0;
	virtual video::SColor getTailColour() const = 0;
};
} // namespace zov::scene
