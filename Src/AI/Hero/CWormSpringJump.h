#pragma once
// The junk heap's spring under the hero: its throw message puts him on the
// spring's top and sends him up, higher while the jump key is held.
class CWorm;

class CWormSpringJump
{
public:
	// A spring's throw reached him this frame.
	static bool IsThrown(CWorm* hero);
	// Launches the hero when a spring threw him this frame; false otherwise.
	static bool Launch(CWorm* hero);
};
