/*
 * Plays the boss fight as a loop: entrance, walk, one volley within the walk, laying, flight,
 * landing and a new walk. A hit during walk, volley, laying or flight leads to the stun, which
 * ends in a return volley, the resumed flight or, without hit points, the beaten state. The states
 * are singletons, so timers, queue and saved animation sit on the cock, and one timer serves walk,
 * lay, flight and defeat in turn. Several Enter methods look at m_pPreviousState to tell a fresh
 * start from a resumed one.
 */
#include "AI/Lab/CEggCockStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lab/CEggCock.h"
#include "Common/Math.h"
#include "Game/Physics/LinePhysics.h"
#include "generated/Lv05CockAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>

namespace
{
CEggCock& EggCockOf(CStateMachine* machine)
{
	return *ActorCast<CEggCock>(machine);
}

// The nearest hero by x becomes its target; the velocity's x sign toward it
// (0 without one).
float CockTowardTarget(CEggCock& cock)
{
	const IActorLevel* level = cock.Level();
	cock.m_pLinkActor = level ? level->GetNearestMainPlayer(&cock, IActorLevel::NEAR_X) : nullptr;
	if (!cock.m_pLinkActor)
		return 0.f;
	// A hero at the very same x counts as left, so 0 is returned only without a target.
	return cock.GetX() < cock.m_pLinkActor->GetX() ? 1.f : -1.f;
}

// Its drawings face left: it shows them unmirrored while it moves left.
void CockFaceMotion(CEggCock& cock)
{
	cock.SetFace2(cock.m_V.X < 0.f);
}

void CockWalk(CEggCock& cock)
{
	cock.m_V.set(CockTowardTarget(cock) * CEggCock::COCK_WALK_SPEED, 0.f);
	CockFaceMotion(cock);
}

CState* CockInitToWalk(CStateMachine* machine)
{
	return EggCockOf(machine).HasEnded() ? CEggCockWalkState::GetSingletonPtr() : nullptr;
}

// The volley's exit clears the will to attack, so a walk resumed after it goes on to the laying.
CState* CockWalkToAttack(CStateMachine* machine)
{
	const CEggCock& cock = EggCockOf(machine);
	return cock.WillAttack() && cock.StateTimer() > cock.AttackTime() ? CEggCockAttackState::GetSingletonPtr()
	                                                                  : nullptr;
}

// The timer runs only while walking, so a volley does not use up lay time. With a lay time of 2500
// and an attack time of 900, it throws after 900 ms of walking and lays after 2500 ms.
CState* CockWalkToLay(CStateMachine* machine)
{
	const CEggCock& cock = EggCockOf(machine);
	return static_cast<int>(cock.StateTimer()) > cock.LayTime() ? CEggCockLayState::GetSingletonPtr()
	                                                            : nullptr;
}

CState* CockAttackToWalk(CStateMachine* machine)
{
	const CEggCock& cock = EggCockOf(machine);
	return cock.HasEnded() && cock.AttackQueueEmpty() ? CEggCockWalkState::GetSingletonPtr() : nullptr;
}

CState* CockLayToFly(CStateMachine* machine)
{
	return EggCockOf(machine).HasEnded() ? CEggCockFlyState::GetSingletonPtr() : nullptr;
}

CState* CockFlyToWalk(CStateMachine* machine)
{
	const CEggCock& cock = EggCockOf(machine);
	return cock.m_nAnim == Lv05CockAnim::land && cock.HasEnded() ? CEggCockWalkState::GetSingletonPtr()
	                                                             : nullptr;
}

// A stun outside flight is answered with the three-throw volley, whether the hit fell in the walk,
// the laying or another volley. During the stun m_pPreviousState is the state that was hit.
CState* CockHurtToAttack(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	if (!cock.HasEnded() || cock.m_pPreviousState == CEggCockFlyState::GetSingletonPtr())
		return nullptr;
	cock.SetAttackPattern(1);
	return CEggCockAttackState::GetSingletonPtr();
}

// Does not wait for the hurt animation, unlike the other two ways out of the stun.
CState* CockHurtToBeaten(CStateMachine* machine)
{
	return EggCockOf(machine).IsDead() ? CEggCockBeatenState::GetSingletonPtr() : nullptr;
}

CState* CockHurtToFly(CStateMachine* machine)
{
	const CEggCock& cock = EggCockOf(machine);
	return cock.HasEnded() && cock.m_pPreviousState == CEggCockFlyState::GetSingletonPtr()
	           ? CEggCockFlyState::GetSingletonPtr()
	           : nullptr;
}
} // namespace

// Only asks; the damage is taken once, in the stun's Enter.
CState* CEggCockStaticFunc::ChangeToHurt(CStateMachine* machine)
{
	return EggCockOf(machine).HasAttacker() ? CEggCockHurtState::GetSingletonPtr() : nullptr;
}

CEggCockInitState::CEggCockInitState()
{
	m_Checks = {CockInitToWalk};
}

void CEggCockInitState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	cock.SetAnimation(Lv05CockAnim::entrance, 1, true);
	cock.m_A.set(0.f, cock.Gravity());
}

CEggCockWalkState::CEggCockWalkState()
{
	m_Checks = {CockWalkToAttack, CockWalkToLay, CEggCockStaticFunc::ChangeToHurt};
}

void CEggCockWalkState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	cock.SetAnimation(Lv05CockAnim::walk, 1, true);
	CockWalk(cock);
	cock.m_A.set(0.f, cock.Gravity());
	const CState* from = cock.m_pPreviousState;
	// Coming back from a volley keeps the running timers, otherwise each volley would start the
	// walk over and put off the laying.
	if (from == CEggCockFlyState::GetSingletonPtr() || from == CEggCockInitState::GetSingletonPtr())
	{
		// A new walk: its lay time and the one volley within it.
		cock.m_nStateTimer = 0;
		cock.m_nSecondTimer = Math::Rand(1000, 4000);
		cock.m_bWillAttack = true;
		cock.m_nPattern = Math::Rand(2);
		// Drawn with the lay time as its bound, so the volley can come before the egg.
		cock.m_nAttackTime = static_cast<unsigned>(Math::Rand(cock.m_nSecondTimer));
	}
}

void CEggCockWalkState::Update(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// It picks a target and heading again only when the animation has ended. In between it holds
	// its course, even past a hero who has got behind it.
	if (cock.HasEnded())
	{
		CockWalk(cock);
		cock.SetAnimation(Lv05CockAnim::walk, -1, true);
	}
	cock.m_nStateTimer += cock.GetFrameTime();
	CActorState::Update(machine);
	const zov::core::rect<float> view = CEggCock::CameraRect(CActor::LevelOf(machine));
	// Keeps it within the camera's view. A view without width is ignored, as it gives no range to
	// hold it in.
	if (view.getWidth() > 0.f)
	{
		const float x = std::clamp(cock.GetX(), view.UpperLeftCorner.X, view.LowerRightCorner.X);
		cock.SetPosition(x, cock.GetY(), cock.GetDepth());
	}
}

CEggCockAttackState::CEggCockAttackState()
{
	m_Checks = {CockAttackToWalk, CEggCockStaticFunc::ChangeToHurt};
}

void CEggCockAttackState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	using namespace Lv05CockAnim;
	// The queue is emptied from the back: pattern 1 plays throw_low, throw_high, then
	// throw_missile, and the longest one ends with three missiles. Each case fills it, so the
	// first pop below finds an entry.
	switch (cock.m_nPattern)
	{
	case 0:
		cock.m_attackQueue = {throw_missile};
		break;
	case 1:
		cock.m_attackQueue = {throw_missile, throw_high, throw_low};
		break;
	default:
		cock.m_attackQueue = {throw_missile, throw_missile, throw_missile, throw_high, throw_low};
		break;
	}
	cock.SetAnimation(cock.PopAttackAnim(), 1, true);
	cock.m_V.set(0.f, 0.f);
	cock.m_bFired = false;
}

void CEggCockAttackState::Update(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// One animation frame can last several updates; the flag keeps a throw from letting go of more
	// than one egg.
	if (!cock.m_bFired)
	{
		// Each throw lets go of its egg on its own frame.
		using namespace Lv05CockAnim;
		const int anim = cock.m_nAnim;
		const int release = anim == throw_low ? 5 : anim == throw_high || anim == throw_missile ? 7 : -1;
		if (cock.m_nAFrame == release)
		{
			cock.ShootEgg(anim == throw_missile ? CEggCock::EGG_MISSILE : CEggCock::EGG_SHOT);
			cock.m_bFired = true;
		}
	}
	// The next throw waits for the present one to end. After the last, the empty queue lets
	// CockAttackToWalk act.
	if (cock.HasEnded() && !cock.m_attackQueue.empty())
	{
		cock.SetAnimation(cock.PopAttackAnim(), 1, true);
		cock.m_bFired = false;
	}
	CActorState::Update(machine);
}

// Also runs when a hit cuts the volley short, so the throws left over are dropped.
void CEggCockAttackState::Exit(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	cock.m_bWillAttack = false;
	cock.m_attackQueue.clear();
}

CEggCockLayState::CEggCockLayState()
{
	m_Checks = {CockLayToFly, CEggCockStaticFunc::ChangeToHurt};
}

void CEggCockLayState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	cock.SetAnimation(Lv05CockAnim::lay, 1, true);
	cock.m_nStateTimer = 0;
	cock.m_V.set(0.f, 0.f);
}

void CEggCockLayState::Update(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// The egg leaves in the update that crosses the lay time, and the outer test then shuts for
	// good. With 16 ms frames that is the 19th update, at 304 ms. A hit before that costs the egg.
	if (cock.m_nStateTimer < CEggCock::COCK_LAY_TIME)
	{
		cock.m_nStateTimer += cock.GetFrameTime();
		if (cock.m_nStateTimer >= CEggCock::COCK_LAY_TIME)
			cock.ShootEgg(CEggCock::EGG_SHOT);
	}
	CActorState::Update(machine);
}

CEggCockFlyState::CEggCockFlyState()
{
	m_Checks = {CockFlyToWalk, CEggCockStaticFunc::ChangeToHurt};
}

void CEggCockFlyState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// A flight resumed after a stun keeps its timer and target and goes on with the saved
	// animation. The stun has zeroed the velocity, so a take-off needs its climb back.
	if (cock.m_pPreviousState == CEggCockHurtState::GetSingletonPtr())
	{
		cock.SetAnimation(cock.m_nSavedAnim, 1, true);
		if (cock.m_nSavedAnim == Lv05CockAnim::take_off)
			cock.m_V.set(0.f, CEggCock::COCK_FLY_SPEED_Y);
		return;
	}
	cock.SetAnimation(Lv05CockAnim::take_off, 1, true);
	// Called for its side effect, the choice of target; the returned sign is not needed while it
	// climbs.
	CockTowardTarget(cock);
	cock.m_V.set(0.f, CEggCock::COCK_FLY_SPEED_Y);
	cock.m_nStateTimer = 0;
}

// The animation tells the phase: take_off, fly, drop, land. While it flies the line physics places
// it and the method returns before the base update; the other phases go through that update.
void CEggCockFlyState::Update(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	CLinePhysics* lines = LinePhysicsOf(cock.Level());
	const auto aim = [&cock]
	{
		// Keeps the hero chosen at take-off rather than the one now nearest. Without a target it
		// flies left.
		const CActor* target = cock.m_pLinkActor;
		const float sign = target && cock.GetX() < target->GetX() ? 1.f : -1.f;
		cock.m_V.set(sign * CEggCock::COCK_FLY_SPEED_X, 0.f);
		CockFaceMotion(cock);
	};
	if (cock.m_nAnim == Lv05CockAnim::take_off && cock.HasEnded())
	{
		aim();
		if (lines)
		{
			lines->AddActor(&cock, true, true);
			lines->LockActorToLine(&cock, nullptr);
		}
		cock.SetAnimation(Lv05CockAnim::fly, -1, true);
		cock.m_nSecondTimer = 0;
		return;
	}
	if (cock.m_nAnim == Lv05CockAnim::fly)
	{
		cock.m_nSecondTimer += static_cast<int>(cock.GetFrameTime());
		if (cock.m_nSecondTimer > CEggCock::UPDATE_INTERVAL_TIME)
		{
			aim();
			cock.m_nSecondTimer = 0;
		}
		if (lines)
		{
			zov::core::vector2df dir = lines->GetCurLineDirection(&cock), p;
			// Signed distance along the line for this frame: 500 px/s over 16 ms gives 8 px, or -8
			// to the left.
			const float step = cock.m_V.X * static_cast<float>(cock.GetFrameTime()) / 1000.f;
			if (lines->GetPosition(p, dir, &cock, step, true))
				cock.SetPosition(p.X, p.Y, cock.GetDepth());
		}
		// Counts only this phase, so neither the take-off nor a stun shortens the flight.
		cock.m_nStateTimer += cock.GetFrameTime();
		if (cock.m_nStateTimer > CEggCock::COCK_FLY_TIME)
		{
			if (lines)
			{
				// Has to be let go before the drop, as it was joined after the take-off; from here
				// gravity brings it down.
				lines->UnlockActorToLine(&cock);
				lines->RemoveActor(&cock);
			}
			cock.m_V.set(0.f, 0.f);
			cock.SetAnimation(Lv05CockAnim::drop, -1, true);
		}
		return;
	}
	// CockFlyToWalk waits for the land animation, so a ground contact is what ends the flight.
	if (cock.OnGround() && cock.m_nAnim == Lv05CockAnim::drop)
		cock.SetAnimation(Lv05CockAnim::land, 1, true);
	CActorState::Update(machine);
}

CEggCockHurtState::CEggCockHurtState()
{
	m_Checks = {CockHurtToBeaten, CockHurtToAttack, CockHurtToFly};
}

void CEggCockHurtState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// Must come before the hurt animation is set, or the flight would resume with that one.
	cock.BackUpState();
	cock.SetAnimation(Lv05CockAnim::hurt, 1, true);
	cock.m_V.set(0.f, 0.f);
	// Without gravity it hangs where it was hit; Exit turns gravity on again.
	cock.m_A.set(0.f, 0.f);
	// Only the first recorded attacker's damage is counted.
	cock.DecreaseHP(cock.GetAttackerInfo(0).nDamage);
	if (cock.IsDead())
		cock.m_bCanActivate = false;
	Sfx::Play(SoundId::CHICKEN2);
}

void CEggCockHurtState::Exit(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	cock.m_A.set(0.f, cock.Gravity());
}

// This state sets no checks, so none of its own leads out of it.
void CEggCockBeatenState::Enter(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// Beaten in flight, it drops off its line to the floor.
	if (CLinePhysics* lines = LinePhysicsOf(cock.Level()))
	{
		lines->UnlockActorToLine(&cock);
		lines->RemoveActor(&cock);
	}
	cock.m_V.set(0.f, 0.f);
	cock.m_A.set(0.f, cock.Gravity());
	cock.SetAnimation(Lv05CockAnim::beaten, 1, true);
	// The timer still holds walk, lay or flight time, which would open the way too early.
	cock.m_nStateTimer = 0;
	cock.m_bWayOpened = false;
}

void CEggCockBeatenState::Update(CStateMachine* machine)
{
	CEggCock& cock = EggCockOf(machine);
	// Further hits on the fallen cock count for nothing.
	cock.CleanAttackerInfo();
	// Held at zero in each update so that it falls straight down.
	cock.m_V.X = 0.f;
	// The show time starts only after the beaten animation has ended: with 16 ms frames the way
	// opens on the 75th update after that, at 1200 ms.
	if (cock.m_nAnim == Lv05CockAnim::beaten && cock.HasEnded())
		cock.m_nStateTimer += cock.GetFrameTime();
	// The flag lets this happen once, though the timer goes on running.
	if (!cock.m_bWayOpened && cock.m_nStateTimer >= CEggCock::BEATEN_SHOW_TIME)
	{
		cock.ActiveTransferTrigger();
		cock.m_bWayOpened = true;
	}
	CActorState::Update(machine);
}
