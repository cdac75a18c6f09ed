#pragma once
// Launches that throw the hero up: the junk heap's spring (its throw message
// puts him on the spring's top and sends him up, higher while the jump key is
// held) and a super-jump trigger he is in (up at its speed, straight).
class CWorm;

class CWormSpringJump
{
public:
	// What the launches left of a frame's flight: nothing, a rolled-up fan
	// holding him still, or a super-jump trigger pushing him straight up.
	enum class Push
	{
		None,
		Hold,
		Super,
	};
	// Run first by every air state each frame: a rolled-up fan holds then
	// sends him up, a super-jump trigger pushes him (the side keys only turn
	// him), a spring throws him. The tube sound plays as a push ends.
	static Push Update(CWorm* hero);
	// A spring's throw reached him this frame.
	static bool IsThrown(CWorm* hero);
	// Launches the hero when a spring threw him this frame; false otherwise.
	static bool Launch(CWorm* hero);
	// A super-jump trigger handed itself to him this frame.
	static bool IsOnSuperJump(CWorm* hero);
	// In the air inside a super-jump trigger: up at the trigger's speed when
	// upward (his own super-jump speed otherwise), no sideways speed, the
	// glide and the bare air pose given up; false outside one.
	static bool SuperJump(CWorm* hero);
};
