/*
 * Decides what the heap does next through small checks that return the next state or null. It
 * idles or pushes depending on the magnet's phase, flinches at a hit, answers with a volley and
 * goes back to idling. Death is tested in the shoot state alone, so a fatal box hit first passes
 * through the flinch. The hit flags on the heap link these states and the manager's Update.
 */
#include "AI/Junkyard/CChunkManagerStates.h"

#include "AI/Junkyard/CChunkManager.h"
#include "generated/LvScraptonChunkAnim.h"
#include "generated/SoundIds.h"

namespace
{
namespace ChunkAnim = LvScraptonChunkAnim;

CState* ChangeState2Push(CStateMachine* m)
{
	return ActorCast<CChunkManager>(m)->GetMagnetPhase() <= 1 ? CChunkStatePush::GetSingletonPtr() : nullptr;
}

CState* ChangeState2Init(CStateMachine* m)
{
	return ActorCast<CChunkManager>(m)->GetMagnetPhase() > 1 ? CChunkStateInit::GetSingletonPtr() : nullptr;
}

CState* ChangeState2BoxOrGun(CStateMachine* m)
{
	return ActorCast<CChunkManager>(m)->AnyHit() ? CChunkStateBoxOrGun::GetSingletonPtr() : nullptr;
}

CState* ChangeState2Shoot(CStateMachine* m)
{
	return ActorCast<CChunkManager>(m)->HasEnded() ? CChunkStateShoot::GetSingletonPtr() : nullptr;
}

CState* ChangeState2Die(CStateMachine* m)
{
	return ActorCast<CChunkManager>(m)->IsDead() ? CChunkStateDie::GetSingletonPtr() : nullptr;
}

// After a once-animation, the loop that follows it.
void LoopAfter(CChunkManager* heap, int anim)
{
	if (heap->HasEnded())
		heap->SetAnimation(anim, -1, true);
}
} // namespace

CChunkStateInit::CChunkStateInit()
{
	// The hit flags stay set across a change between idling and pushing, so a hit that gives way
	// to that change is still found afterwards.
	m_Checks = {ChangeState2Push, ChangeState2BoxOrGun};
}

void CChunkStateInit::Enter(CStateMachine* m)
{
	CChunkManager* heap = ActorCast<CChunkManager>(m);
	heap->SetAnimation(ChunkAnim::heap_rise, 1, true);
	heap->SetFace2(true);
}

void CChunkStateInit::Update(CStateMachine* m)
{
	LoopAfter(ActorCast<CChunkManager>(m), ChunkAnim::heap_idle);
	CActorState::Update(m);
}

CChunkStatePush::CChunkStatePush()
{
	m_Checks = {ChangeState2Init, ChangeState2BoxOrGun};
}

void CChunkStatePush::Enter(CStateMachine* m)
{
	CChunkManager* heap = ActorCast<CChunkManager>(m);
	heap->SetFace2(true);
	heap->SetAnimation(ChunkAnim::heap_push_start, 1, true);
}

void CChunkStatePush::Update(CStateMachine* m)
{
	LoopAfter(ActorCast<CChunkManager>(m), ChunkAnim::heap_push);
	CActorState::Update(m);
}

CChunkStateBoxOrGun::CChunkStateBoxOrGun()
{
	m_Checks = {ChangeState2Shoot};
}

// The box's damage is taken once, on entry. Its flag is left set, and the shoot state's Enter
// clears it before its own Update could charge it again. Whip and box share one flinch and outrank
// the gun's, which loops ten times.
void CChunkStateBoxOrGun::Enter(CStateMachine* m)
{
	CChunkManager* heap = ActorCast<CChunkManager>(m);
	// Only a box reaching the heap takes hit points.
	if (heap->m_bHitByBox)
		heap->TakeBoxHit();
	if (heap->m_bHitByWhip || heap->m_bHitByBox)
		heap->SetAnimation(ChunkAnim::heap_flinch, 1, true);
	else if (heap->m_bHitByGun)
		heap->SetAnimation(ChunkAnim::heap_flinch_shot, 10, true);
	Sfx::Play(SoundId::FAT1);
}

CChunkStateShoot::CChunkStateShoot()
{
	m_Checks = {ChangeState2Die};
}

// Starts at fish 0 with an open mouth, the animation whose end makes VolleyStep spit.
void CChunkStateShoot::Enter(CStateMachine* m)
{
	CChunkManager* heap = ActorCast<CChunkManager>(m);
	heap->ClearHittedState();
	heap->m_nFishIndex = 0;
	heap->m_bVolleyDone = false;
	heap->SetAnimation(ChunkAnim::heap_mouth_open, 1, true);
}

void CChunkStateShoot::Update(CStateMachine* m)
{
	CChunkManager* heap = ActorCast<CChunkManager>(m);
	// A box that reaches the heap during a volley counts; weapon hits are lost.
	if (heap->m_bHitByBox)
		heap->TakeBoxHit();
	// Cleared right after the box is counted, otherwise one crash would cost hit points on every
	// frame of the volley.
	heap->ClearHittedState();
	heap->VolleyStep();
	CActorState::Update(m);
	if (heap->m_bVolleyDone)
		heap->ChangeState(CChunkStateInit::GetSingletonPtr());
}

// This state sets up no checks of its own; the walk ends the fight by ending the level.
void CChunkStateDie::Enter(CStateMachine* m)
{
	ActorCast<CChunkManager>(m)->StartDeathWalk();
}

void CChunkStateDie::Update(CStateMachine* m)
{
	ActorCast<CChunkManager>(m)->DeathWalk();
	CActorState::Update(m);
}
