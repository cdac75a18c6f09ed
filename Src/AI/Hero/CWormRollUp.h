#pragma once
// A rolled-up fan's launch of the hero in the air: rising through the fan's
// mouth he is caught at its centre and held while the launch plays, then
// shot upward at the fan's speed (the super jump's when it names none).
class CWorm;

class CWormRollUp
{
public:
	// Runs the launch for the frame; true while it holds the hero still (the
	// air movement then leaves him be).
	static bool Update(CWorm* hero);
	// A fan's mouth reached the rising hero this frame, its centre above him.
	static bool IsOnRollUp(CWorm* hero);
};
