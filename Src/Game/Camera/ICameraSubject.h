#pragma once
// What the camera reads of an actor it follows or looks for: where it stands
// and the box of its current picture around that point. Level actors
// implement it.
#include "core/rect.h"
#include "core/vector2d.h"

class ICameraSubject
{
public:
	virtual ~ICameraSubject() = default;

	virtual zov::core::vector2df GetSubjectPos() const = 0;
	// Relative to GetSubjectPos.
	virtual zov::core::rect<int> GetFrameBox() = 0;
};
