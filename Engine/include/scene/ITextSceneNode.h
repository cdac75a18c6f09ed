#pragma once

// A scene node that shows text at its position.
#include "scene/ISceneNode.h"
#include "scene/IText.h"

namespace zov::scene
{
class ITextSceneNode : public IText, public ISceneNode
{
public:
	explicit ITextSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0))
	    : ISceneNode(id, position)
	{
	}
};
} // namespace zov::scene
