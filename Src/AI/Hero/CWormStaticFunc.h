#pragma once
// The hero's transition checks: each reads the keyboard, the hero and the
// messages that reached him this frame and names the state to change to, or
// null to let the next check speak.
class CState;
class CStateMachine;
class CWorm;

class CWormStaticFunc
{
public:
	// Exactly one side key held: running (both or none: standing).
	static bool IsOneSideKeyDown(const CWorm* hero, int& direction);
	// Any of up, down, left and right held.
	static bool IsDirectionKeyDown(const CWorm* hero);
	// The state is a flight: the jump or the air whip.
	static bool IsNormalStateInTheAir(const CState* state);
	static CState* IsRun(CStateMachine* machine);
	static CState* IsStop(CStateMachine* machine);
	// The jump key pressed on the ground: take-off.
	static CState* IsJump(CStateMachine* machine);
	// No ground under the feet: falling.
	static CState* IsFall(CStateMachine* machine);
	// Hanging with the animation over: back to the hang (after a burst).
	static CState* IsCanStillHang(CStateMachine* machine);
	// Back on the ground after a jump or fall.
	static CState* IsLand(CStateMachine* machine);
	// Hit points gone, or fallen out of the level.
	static CState* IsDead(CStateMachine* machine);
	// Attacked while not invincible, or by a hurt box (3) or peck (5) anyway.
	static CState* IsHurt(CStateMachine* machine);
	static CState* IsWhip(CStateMachine* machine);
	static CState* IsJumpAttack(CStateMachine* machine);
	// The plasma gun on a press; the gun while shoot is held and ammunition lasts.
	static CState* IsShoot(CStateMachine* machine);
	static CState* IsSquat(CStateMachine* machine);
	// Bare, and a suit he touched while falling is still there to put on.
	static CState* IsPutOnArmor(CStateMachine* machine);
	// The level's exit notice reached the hero.
	static CState* IsExitLevel(CStateMachine* machine);
	// Hanging on a pulley, the jump key jumps off it.
	static CState* IsJumpWhenHand(CStateMachine* machine);

	// The grabs: a grabbing enemy's message takes him into bind-hurt. The
	// UFO waits 500 ms after his last release and never takes him from a jump.
	static CState* IsCaughtByUfo(CStateMachine* machine);
	static CState* IsCaughtByHercules(CStateMachine* machine);
	// The snake's grab makes it his hand target even when it holds another.
	static CState* IsCaughtByUsbSnake(CStateMachine* machine);
	static CState* IsCaughtBySquirrel(CStateMachine* machine);
	static CState* IsCaughtByGranny(CStateMachine* machine);
	// The five grabs in their order.
	static CState* IsBindHurt(CStateMachine* machine);
};
