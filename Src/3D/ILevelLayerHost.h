#pragma once
// What the level scenery node needs of the level it belongs to: where the
// camera centre lies, and a call between layer groups (and after the last)
// to draw the level's actors there.
#include "core/vector2d.h"

class ILevelLayerHost
{
public:
	virtual ~ILevelLayerHost() = default;
	virtual zov::core::vector2df GetLayerCameraCenter() const = 0;
	// group: the index of the group just drawn; last: no group follows.
	virtual void RenderLayer(int group, bool last) = 0;
};
