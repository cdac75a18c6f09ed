#pragma once
// What the line ground needs of something that rides its polylines: where it
// stands, its collision box, the point of it that rides a line of each type,
// its fall, and the reports the ground sends it each frame. Level actors
// implement it.
#include "core/rect.h"
#include "core/vector2d.h"

class ILineRider
{
public:
	virtual ~ILineRider() = default;

	// While clear, the ground releases the rider from its line.
	virtual bool IsLineEnabled() const = 0;
	virtual void SetLineEnabled(bool enabled) = 0;
	virtual zov::core::vector2df GetWorldPos() const = 0;
	virtual zov::core::rect<int> GetActorColBoxInWorld() = 0;
	// The point of the rider that rides on a line of the type, and back.
	virtual zov::core::vector2df GetKeyPoint(int lineType) = 0;
	virtual zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType,
	                                                        const zov::core::vector2df& point) = 0;
	// Its vertical speed (y down).
	virtual float GetVelocityY() const = 0;

	// The rider stands over its line this frame: slopeType is the line's type
	// for a slope and 0 for the others, height how far the line lies below
	// the key point (whole units, negative above it), resting 1 when the
	// rider rests on the line and 2 otherwise.
	virtual void OnLine(int slopeType, int height, int resting) = 0;
	// The rider has gone past its line's end.
	virtual void OnLeftLine() = 0;
};
