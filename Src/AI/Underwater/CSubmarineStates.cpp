/*
 * Runs the submarine through boarding, travel and crash with shared singleton states, so
 * everything that changes is kept in the CSubmarine that each method fetches from the state
 * machine. Waiting trades invitation messages with heroes and hands over to travel once the whole
 * crew is aboard. Travel returns to waiting at an exit area, or goes on to the crash when hull or
 * air is spent. Entering travel sets m_bTaken, which stops a later wait from boarding anyone.
 */
#include "AI/Underwater/CSubmarineStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CSubmarine.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/LvUnderwaterSubmarineAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
CSubmarine* Sub(CStateMachine* m)
{
	return ActorCast<CSubmarine>(m);
}

CState* SubmarineInitToWait(CStateMachine*)
{
	return CSubmarineWait::GetSingletonPtr();
}

CState* WaitToMove(CStateMachine* m)
{
	return Sub(m)->IsAllWormGetIn() ? CSubmarineMove::GetSingletonPtr() : nullptr;
}

CState* MoveToDead(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	// Air has to fall below zero: at exactly 0 the ride goes on. With 10 ms left, a 16 ms frame
	// leaves -6 and the crash follows.
	return sub->IsDead() || sub->GetAirMs() < 0.f ? CSubmarineDead::GetSingletonPtr() : nullptr;
}

// An exit area reached: the crew gets off.
CState* MoveToWait(CStateMachine* m)
{
	return Sub(m)->HasReachedExit() ? CSubmarineWait::GetSingletonPtr() : nullptr;
}
} // namespace

CSubmarineInit::CSubmarineInit()
{
	m_Checks = {SubmarineInitToWait};
}

CSubmarineWait::CSubmarineWait()
{
	m_Checks = {WaitToMove};
}

void CSubmarineWait::Enter(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	sub->SetA(0.f, 0.f);
	sub->SetV(0.f, 0.f);
	sub->SetAnimation(LvUnderwaterSubmarineAnim::hull, 1, true);
	// The animation must stand still, because ShowDamage picks the hull's picture from the hit
	// points.
	sub->m_bAnimating = false;
}

void CSubmarineWait::Update(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	const float ms = sub->FrameMs();
	sub->ShowDamage();
	sub->UpdateBubbleEffect(ms);
	if (sub->m_bTaken)
		return;
	// A hero's message of the invitation's own kind asks for a slot. The aboard check keeps a
	// repeated message from seating him twice.
	for (int i = 0;
	     const RQ_MESSAGE_PACK* msg = sub->m_pool.GetMsg(i, RQ_MESSAGE_TAG_WORM, CWormVehicle::kInvite); ++i)
		if (auto* hero = dynamic_cast<CWorm*>(static_cast<CActor*>(msg->pSender));
		    hero && !sub->IsWormGetIn(hero))
			sub->SetTargetWorm(hero, -1);
	sub->KeepBoardedRiders();
	// The invitation goes out again each frame while a hero who is not aboard touches the hull.
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
	{
		CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
		if (!hero || sub->IsWormGetIn(hero) ||
		    !CLevelActor::Overlap(sub->GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
			continue;
		RQ_MESSAGE_PACK invite{RQ_MESSAGE_TAG_SUBMARINE, CWormVehicle::kInvite, 0, 0, sub};
		hero->ReceiveMsg(invite);
	}
}

void CSubmarineWait::Exit(CStateMachine* m)
{
	// The crew keeps its slots only on the way into travel; a change to another state lets it off.
	if (m->m_pNextState != CSubmarineMove::GetSingletonPtr())
		Sub(m)->ReleaseAllWorms(0);
}

CSubmarineMove::CSubmarineMove()
{
	m_Checks = {MoveToDead, MoveToWait};
}

void CSubmarineMove::Enter(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	sub->m_bTaken = true;
	const float max = sub->Tuning().speedMax;
	sub->m_VLimit = zov::core::rect<float>(-max, -max, max, max);
	sub->m_pValve = nullptr;
	// A full interval makes the first Update ping at once.
	sub->m_fSonarMs = CSubmarine::SONAR_INTERVAL_MS;
	sub->SetAnimation(LvUnderwaterSubmarineAnim::hull, 1, true);
	sub->m_bAnimating = false;
	sub->StartVoyage();
}

void CSubmarineMove::Update(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	const float ms = sub->FrameMs();
	sub->KeepBoardedRiders();
	sub->UpdateBubbleEffect(ms);
	const float startAngle = sub->m_fEngineAngle;
	sub->ShowDamage();
	// The ping frame adds no time of its own. At 20 ms a frame, 200 frames bring the count back to
	// 4000 and the 201st pings.
	if (sub->m_fSonarMs >= CSubmarine::SONAR_INTERVAL_MS)
	{
		sub->m_fSonarMs = 0.f;
		Sfx::Play(SoundId::SONAR);
	}
	else
		sub->m_fSonarMs += ms;
	// Docking comes before charging, so a valve docked in this frame already gives air in it. A
	// charging frame spends no air and skips the screen limits.
	sub->TryDock();
	if (!sub->Charge(ms))
	{
		sub->m_fAirMs -= ms;
		sub->KeepOnScreen();
	}
	switch (sub->Steer(ms, startAngle))
	{
	case CSubmarine::Course::Still:
		// Returning here, not breaking, is what leaves crew and camera untouched; Hold skips the
		// movement but still brings both along.
		return;
	case CSubmarine::Course::Move:
		CActorState::Update(m);
		break;
	case CSubmarine::Course::Hold:
		break;
	}
	sub->FollowWithCrewAndCamera();
}

void CSubmarineMove::Exit(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	// Its exit reached: the ride is done.
	if (m->m_pNextState == CSubmarineWait::GetSingletonPtr())
		if (IActorLevel* level = sub->Level())
			ILevelSetPieces::Pass(level, SetPieceEvent::PodRide);
	// The flag is false only on the way to the crash, where the crew stays aboard until
	// CSubmarineDead::Update releases it.
	sub->EndVoyage(m->m_pNextState != CSubmarineDead::GetSingletonPtr());
}

bool CSubmarineMove::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint* point)
{
	CSubmarine* sub = Sub(m);
	// Only the level's ground strikes it.
	if (!point || !GroundPush::IsLevelGround(other))
		return true;
	const zov::core::vector2df v = sub->GetV();
	const float speed = CSubmarine::Length(v);
	zov::core::vector2df n(point->normal.x, point->normal.y);
	// A zero normal is left as it is, to avoid dividing by zero; the speed test below does the
	// same for a hull at rest.
	if (const float len = CSubmarine::Length(n); len > 0.f)
		n.set(n.X / len, n.Y / len);
	zov::core::vector2df bounced(0.f, 0.f);
	if (speed > 0.f)
	{
		// v mirrored about the normal, at its speed.
		const zov::core::vector2df d(-v.X / speed, -v.Y / speed);
		// c and s are the cosine and sine of the turn from the reversed course to the normal;
		// turning the normal by the same angle gives the mirrored course. With v (300, 400) and n
		// (0, -1), d is (-0.6, -0.8), c 0.8 and s 0.6, so the result is (300, -400).
		const float c = d.X * n.X + d.Y * n.Y;
		const float s = d.X * n.Y - n.X * d.Y;
		bounced.set((n.X * c - n.Y * s) * speed, (n.X * s + n.Y * c) * speed);
	}
	sub->SetV(bounced);
	sub->SetA(0.f, 0.f);
	// Shifts the hull along the normal to undo the overlap: a separation of -3 moves it 3 units in
	// the normal's direction. The riders are placed again afterwards, since the hull has moved
	// under them.
	sub->SetPosition(sub->GetX() - point->separation * n.X, sub->GetY() - point->separation * n.Y, 0.f);
	sub->AdjustWormPosition();
	// The mirrored part counts twice: 100 straight into the ground gives 200, above the default
	// limit of 150, while 60 gives 120.
	const float delta = CSubmarine::Length(bounced - v);
	if (const char* sound = CSubmarine::StrikeSound(delta, sub->Tuning()))
	{
		sub->SetHP(sub->GetHP() - sub->Tuning().collisionDamage);
		Sfx::Play(sound);
	}
	return true;
}

void CSubmarineDead::Enter(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	sub->SetA(0.f, 0.f);
	sub->SetV(0.f, 0.f);
	sub->m_bFlame = false;
	sub->SetAnimation(LvUnderwaterSubmarineAnim::crash, 1, true);
	sub->m_bAnimating = true;
	if (sub->GetRider(0))
		Sfx::Play(SoundId::SCREAM4X);
	sub->SendMessageToAllWorms(CWormVehicle::kCrash, 1);
	Sfx::Play(SoundId::CRASH2);
}

void CSubmarineDead::Update(CStateMachine* m)
{
	CSubmarine* sub = Sub(m);
	// The crew and the level wait for the crash animation to end. The removed test keeps the reset
	// from being asked for again.
	if (!sub->HasEnded() || sub->IsRemoved())
		return;
	// A broken hull is reported first when the air has run out as well.
	sub->ReleaseAllWorms(sub->IsDead() ? CSubmarine::kLostHull : CSubmarine::kLostAir);
	sub->Remove();
	if (IActorLevel* level = CActor::LevelOf(m))
		level->ResetLevel(true);
}

void CSubmarineDead::Exit(CStateMachine* m)
{
	if (Camera* camera = CameraOf(CActor::LevelOf(m)))
	{
		camera->ResetTargetOffsetX();
		camera->ResetTargetOffsetY();
		camera->ResetSightOffsetX();
	}
}
