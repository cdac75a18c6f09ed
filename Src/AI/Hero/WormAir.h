#pragma once
// The hero's carried horizontal speed in the air: the speed offset a swing's
// release (or a slide) gives him, which the side keys steer on top of and
// which dies away while he flies.
class CWorm;

class CWormAir
{
public:
	// Letting go of a swing: thrown toward the side he swung to, higher
	// when fast.
	static void StartSwingEnd(CWorm* hero, bool fast, bool toRight);
	// Take-off: the flight carries the saved offset, or (unsaved) the speed he
	// had, pushed out by the jump's constant and bounded by its start limit.
	static void StartJumpSpeedLinearAdjust(CWorm* hero, bool saved);
	// Keeps the offset for a later take-off and drops it from the flight.
	static void EndJumpSpeedLinearAdjust(CWorm* hero);
	// The offset's default limit.
	static float DefaultLimit(const CWorm* hero);
	// With an offset carried: the side keys steer on top of it while it dies
	// away over the frame of `ms`; false (nothing done) without one.
	static bool SteerWithOffset(CWorm* hero, bool left, bool right, float ms);
	// Thrown up by a tyre: each frame a side key pushes his horizontal speed
	// its way, and without one, once he falls, it dies away; never past the
	// bounce's bound.
	static void SteerBounce(CWorm* hero, bool left, bool right);
};
