#pragma once
// The hero's movement on sliding ground: the fast slide, where the slope
// speeds him up along itself and the side keys steer on top of the speed he
// gathers, and slide-down ground, where he runs at the run speed along the
// slope and, standing, pauses a while before he slides.
class CState;
class CWorm;

class CWormSlide
{
public:
	// Starts a fast slide with the speed kept from before (`keep`) or none.
	static void StartFastSlide(CWorm* hero, bool keep);
	// Keeps the speed for a later take-off and ends a fast slide under way
	// (its speed gone); with `save` the kept pair is the cleared one, so a
	// take-off carries nothing.
	static void EndFastSlide(CWorm* hero, bool save);
	// Steers along the fast-slide ground over `t` seconds; the slope's pull
	// is used up (the next contact gives it again).
	static void UpdateFastSlide(CWorm* hero, bool left, bool right, float t);
	// Runs or pauses on slide-down ground over `t` seconds.
	static void UpdateOnSlideGround(CWorm* hero, bool left, bool right, float t, bool setAnim);
	// A standing state's frame on slide-down ground: a side key let go stops
	// him, then he runs or pauses over the frame.
	static void StepOnSlideGround(CWorm* hero, bool left, bool right);
	// A fast slide's speed was kept for a take-off.
	static bool CanLoadFastSlideBuffer(const CWorm* hero);
	// Take-off from a fast slide (not a fall off it): against the slope's
	// pull he keeps the speed he had; along it he leaps with the fast
	// slide's own jump speed the way it pulls.
	static void JumpOnFastSlideGround(CWorm* hero);
	// The standing states (wait, run, squat, whip, shoot).
	static bool IsStandingState(const CState* state);
	// Time slid, in ms, kept between 0 and the pause's time.
	static void AddSlideTime(CWorm* hero, float ms);

	// The rule the standing states run first: on fast-slide ground the slide
	// starts and steers (with the keys the state passes), on other ground it ends.
	static void OnGroundFrame(CWorm* hero, bool left, bool right);
	// Their exit: a state off the ground ends the fast slide.
	static void OnGroundExit(CWorm* hero);
	// Their move: a fast slide moves by its velocity and acceleration on both axes.
	static void Move(CWorm* hero);
};
