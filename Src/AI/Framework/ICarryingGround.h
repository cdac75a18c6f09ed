#pragma once
// An actor whose ground shapes carry the hero standing on them by its own
// displacement of the frame (the gem carrier, the disk platform).
#include "core/vector2d.h"

class ICarryingGround
{
public:
	virtual ~ICarryingGround() = default;
	// How far the actor moved this frame.
	virtual zov::core::vector2df GetFrameDisplacement() const = 0;
	// While it carries him, other ground is ignored the frame after.
	virtual bool IsExclusiveRide() const { return false; }
};
