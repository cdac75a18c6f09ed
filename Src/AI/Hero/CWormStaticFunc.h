#pragma once
// The hero's transition checks: each reads the keyboard and the hero and
// names the state to change to, or null to stay.
class CState;
class CStateMachine;

class CWormStaticFunc
{
public:
	// Exactly one side key held: running (both or none: standing).
	static bool IsOneSideKeyDown(int& direction);
	static CState* IsRun(CStateMachine* machine);
	static CState* IsStop(CStateMachine* machine);
	// The jump key pressed on the ground: take-off.
	static CState* IsJump(CStateMachine* machine);
	// No ground under the feet: falling.
	static CState* IsFall(CStateMachine* machine);
	// Back on the ground after a jump or fall.
	static CState* IsLand(CStateMachine* machine);
};
