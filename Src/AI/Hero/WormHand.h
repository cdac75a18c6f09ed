#pragma once
// The hero's hand on a hand line or a pulley: taking hold, letting go, and
// when the line ground may lock him to a line again.
class CWorm;

class CWormHand
{
public:
	// The line message kind of a hand line the hero can hang from.
	static constexpr int kHandLineKind = 4;

	// Stops him and takes hold of the line or pulley that messaged him.
	static void StartHand(CWorm* hero);
	// Lets go (a pulley is told), gravity back.
	static void StopHand(CWorm* hero);
	// Hangs him at the pulley's point.
	static void HandInPosition(CWorm* hero, float x, float y);
	// In the air after a line: may lock to a line again once clear of it.
	static void EnableLockToLineAfterLeaveLine(CWorm* hero);
	// The hand-line message of this frame (kind 4 and every other), or null.
	static struct RQ_MESSAGE_PACK* LineMessage(CWorm* hero);
	static bool IsOnPulley(const CWorm* hero);
};
