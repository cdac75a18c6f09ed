#pragma once
// The hero's transition checks: each reads the keyboard, the hero and the
// messages that reached him this frame and names the state to change to, or
// null to let the next check speak.
#include "AI/Framework/ActorState.h"

#include <array>

class CActor;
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
	// How he leaves the ground this frame: the jump key on standable ground, a
	// super-jump trigger he stands in, a spring's throw, or a tyre throwing him
	// up.
	enum class TakeOff
	{
		None,
		Key,
		SuperJump,
		Spring,
		Tyre,
	};
	static TakeOff TakeOffOf(CWorm* hero);
	// Any take-off: the jump state.
	static CState* IsJump(CStateMachine* machine);
	// No ground under the feet: falling.
	static CState* IsFall(CStateMachine* machine);
	// Hanging with the animation over: back to the hang (after a burst).
	static CState* IsCanStillHang(CStateMachine* machine);
	// Back on the ground after a jump or fall.
	static CState* IsLand(CStateMachine* machine);
	// A running jump lands in a puff of dust on plain ground (the landing's
	// work, before the flight's flags go).
	static void LandingSmoke(CWorm* hero);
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
	// The five grabs in their order; the state rows list them one by one, so
	// the snake's claim is seen by the grabs after it.
	static const std::array<TransitionCheck, 5>& GrabChecks();
	static CState* IsBindHurt(CStateMachine* machine);
	// The USB snake whose grab reached him this frame, or null.
	static CActor* SnakeGrabbing(CWorm* hero);

	// What looking takes, after a check of the hero's step has answered: the
	// snake's claim on him, the one press of shoot that lifts the hold after
	// the last big shot.
	static void AfterLook(CWorm* hero, TransitionCheck check);
};
