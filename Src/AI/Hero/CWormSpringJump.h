#pragma once
// Launches that throw the hero up: the junk heap's spring (its throw message
// puts him on the spring's top and sends him up, higher while the jump key is
// held) and a super-jump trigger he is in (up at its speed, straight).
class CWorm;

class CWormSpringJump
{
public:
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
