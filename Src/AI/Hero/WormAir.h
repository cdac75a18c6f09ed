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
	// The steering speed of a flight: bare, running jump or standing jump, plus
	// the level's modifier.
	static float JumpSpeedX(const CWorm* hero);
	// The most he is steered at without a carried offset: the steering speed,
	// bounded by the offset's default limit (a script without one leaves it
	// unbounded).
	static float SteerSpeedX(const CWorm* hero);
	// The glide: falling fast enough with jump held, suited, he spins his hat
	// and sinks slowly; each spin plays out, and one that ends with the key
	// released gives the fall back. True while he glides (no gravity: the
	// fall speed stays the glide's).
	static bool Glide(CWorm* hero, bool allowed);
	// The glide given up (landing, or leaving the air): its sound stops.
	static void EndGlide(CWorm* hero);
	// Bare, a slowed rise or a long fall shows the air pose.
	static void BareAirPose(CWorm* hero);
	// With an offset carried: the side keys steer on top of it while it dies
	// away over the frame of `ms`; false (nothing done) without one.
	static bool SteerWithOffset(CWorm* hero, bool left, bool right, float ms);
	// Thrown up by a tyre: each frame a side key pushes his horizontal speed
	// its way, and without one, once he falls, it dies away; never past the
	// bounce's bound.
	static void SteerBounce(CWorm* hero, bool left, bool right);
};
