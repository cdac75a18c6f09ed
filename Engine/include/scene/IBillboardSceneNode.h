#pragma once

// A scene node that shows a camera-facing rectangle.
#include "scene/IBillboard.h"
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IBillboardSceneNode : public IBillboard, public ISceneNode
{
public:
	explicit IBillboardSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0))
	    : ISceneNode(id, position)
	{
	}
};
} // namespace zov::scene
