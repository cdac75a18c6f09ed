#pragma once

// A scene node that hands a dynamic light to the driver in the light pass.
#include "scene/ISceneNode.h"
#include "video/SLight.h"

namespace zov::scene
{
class ILightSceneNode : public ISceneNode
{
public:
	explicit ILightSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0))
	    : ISceneNode(id, position)
	{
	}

	// Copies the whole record; the next registration rewrites its placement.
	virtual void setLightData(const video::SLight& light) = 0;
	virtual const video::SLight& getLightData() const = 0;
	virtual video::SLight& getLightData() = 0;
};
} // namespace zov::scene
