/*
 * Drives two machines that steer each other: the anchor waits, has its snake out or dies, while
 * the snake falls, crawls, wraps a hero and leaves. The anchor's drop starts the snake's fall, and
 * the snake's checks in turn move the anchor on when a wrap ends or the snake starts over.
 * Waiting, wrapping and leaving are all timed on the anchor's one clock, so each of them restarts
 * it on entry.
 */
#include "AI/Electronics/CUsbSnakeStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Electronics/CUsbSnake.h"
#include "AI/Electronics/CUsbSnakeBody.h"
#include "AI/Framework/IActorLevel.h"
#include "generated/LvElectUsbsnakeAnim.h"
#include "generated/SoundIds.h"

namespace
{
// Anchor and snake carry the same type tag, so the class is told by dynamic_cast. It gives null
// for the other one, and callers don't test for that: each check belongs to one machine only.
CUsbSnake* Anchor(CStateMachine* m)
{
	return dynamic_cast<CUsbSnake*>(CActor::CastPointer(m));
}

CUsbSnakeBody* SnakeBody(CStateMachine* m)
{
	return dynamic_cast<CUsbSnakeBody*>(CActor::CastPointer(m));
}

CState* SnakeToWait(CStateMachine*)
{
	return CUsbSnakeWait::GetSingletonPtr();
}

CState* SnakeKilled(CStateMachine* m)
{
	return Anchor(m)->CheckKilled() ? CUsbSnakeDead::GetSingletonPtr() : nullptr;
}

CState* SnakeDrops(CStateMachine* m)
{
	CUsbSnake* anchor = Anchor(m);
	if (!anchor->IsTimeToDrop())
		return nullptr;
	// Puts the snake into its own falling state; the state returned here is the anchor's.
	anchor->Drop();
	return CUsbSnakeFall_Group::GetSingletonPtr();
}

CState* SnakeLanded(CStateMachine* m)
{
	return SnakeBody(m)->Touched() ? CUsbSnakeMove::GetSingletonPtr() : nullptr;
}

CState* SnakeHolds(CStateMachine* m)
{
	return SnakeBody(m)->Held() ? CUsbSnakeWrap::GetSingletonPtr() : nullptr;
}

// The anchor has its snake out again; the snake starts over from it.
CState* SnakeStartsOver(CUsbSnakeBody* body)
{
	// Takes the anchor out of its wait, if it was in one, so it does not drop the snake a second
	// time in mid-fall.
	if (CUsbSnake* anchor = body->Anchor())
		anchor->ChangeState(CUsbSnakeFall_Group::GetSingletonPtr());
	return CUsbSnakeFall::GetSingletonPtr();
}

CState* SnakeTooFar(CStateMachine* m)
{
	CUsbSnakeBody* body = SnakeBody(m);
	return body->IsTooFarFromAnchor() ? SnakeStartsOver(body) : nullptr;
}

unsigned SnakeElapsed(CUsbSnakeBody* body)
{
	// Without an anchor no time passes, so neither a wrap nor a leave would end.
	CUsbSnake* anchor = body->Anchor();
	return anchor ? anchor->GetCurTime() - anchor->GetStartWaitTime() : 0u;
}

CState* SnakeWrapOver(CStateMachine* m)
{
	CUsbSnakeBody* body = SnakeBody(m);
	if (SnakeElapsed(body) < CUsbSnakeBody::WRAP_TIME)
		return nullptr;
	// After 2000 ms the hero is let go with 20 damage. The anchor then waits again while the snake
	// crawls off, so the next fall comes from the anchor's drop or from SnakeLeft after 4000 ms,
	// whichever is first.
	body->LetGo(CUsbSnakeBody::WRAP_DAMAGE);
	if (CUsbSnake* anchor = body->Anchor())
		anchor->ChangeState(CUsbSnakeWait::GetSingletonPtr());
	return CUsbSnakeLeave::GetSingletonPtr();
}

CState* SnakeLeft(CStateMachine* m)
{
	CUsbSnakeBody* body = SnakeBody(m);
	return SnakeElapsed(body) >= CUsbSnakeBody::LEAVE_TIME ? SnakeStartsOver(body) : nullptr;
}
} // namespace

CUsbSnakeInit::CUsbSnakeInit()
{
	m_Checks = {SnakeToWait};
}

void CUsbSnakeInit::Enter(CStateMachine* m)
{
	CUsbSnake* anchor = Anchor(m);
	anchor->SetV(0.f, 0.f);
	anchor->SetA(0.f, 0.f);
}

CUsbSnakeWait::CUsbSnakeWait()
{
	// Hits are taken here and in CUsbSnakeFall_Group, so the anchor can be destroyed with its
	// snake in or out.
	m_Checks = {SnakeDrops, SnakeKilled};
}

void CUsbSnakeWait::Enter(CStateMachine* m)
{
	CUsbSnake* anchor = Anchor(m);
	anchor->m_nAutoAimingMask = 0xFFFFFFFFu;
	anchor->StartWait();
}

CUsbSnakeFall_Group::CUsbSnakeFall_Group()
{
	m_Checks = {SnakeKilled};
}

void CUsbSnakeFall_Group::Enter(CStateMachine* m)
{
	CUsbSnake* anchor = Anchor(m);
	anchor->m_bVisible = anchor->m_bAnimating = true;
}

void CUsbSnakeDead::Enter(CStateMachine* m)
{
	CUsbSnake* anchor = Anchor(m);
	// Frees a held hero and stops the snake before the anchor is removed.
	anchor->TakeBodyBack();
	anchor->m_bVisible = false;
	anchor->playSound(SoundId::CRASH2, true, true, false, 0);
	if (IActorLevel* level = CActor::LevelOf(m))
		level->PlayEffect(CEffect::EFFECT_DIE, anchor->GetX(), anchor->GetY());
}

void CUsbSnakeDead::Update(CStateMachine* m)
{
	Anchor(m)->Remove();
	CActorState::Update(m);
}

void CUsbSnakeDead::Exit(CStateMachine* m)
{
	Anchor(m)->CleanAttackerInfo();
}

CUsbSnakeFall::CUsbSnakeFall()
{
	m_Checks = {SnakeLanded};
}

void CUsbSnakeFall::Enter(CStateMachine* m)
{
	SnakeBody(m)->StartFall();
}

CUsbSnakeMove::CUsbSnakeMove()
{
	m_Checks = {SnakeHolds, SnakeTooFar};
}

void CUsbSnakeMove::Enter(CStateMachine* m)
{
	SnakeBody(m)->StartCrawl();
}

void CUsbSnakeMove::Update(CStateMachine* m)
{
	// A hero who accepts the grab becomes the held one, which SnakeHolds turns into a wrap.
	SnakeBody(m)->TryToGrab();
	CActorState::Update(m);
}

CUsbSnakeWrap::CUsbSnakeWrap()
{
	m_Checks = {SnakeWrapOver};
}

void CUsbSnakeWrap::Enter(CStateMachine* m)
{
	CUsbSnakeBody* body = SnakeBody(m);
	if (CUsbSnake* anchor = body->Anchor())
		anchor->StartWait();
	body->SetAnimation(LvElectUsbsnakeAnim::wrap, -1, true);
	body->SetV(0.f, 0.f);
	// Its coils drawn round him.
	if (const CActor* hero = body->Held())
		body->SetPosition(hero->GetX(), body->GetY(), 0.f);
}

CUsbSnakeLeave::CUsbSnakeLeave()
{
	m_Checks = {SnakeLeft};
}

void CUsbSnakeLeave::Enter(CStateMachine* m)
{
	CUsbSnakeBody* body = SnakeBody(m);
	body->SetAnimation(LvElectUsbsnakeAnim::crawl, -1, true);
	// Keeps the direction of the last crawl without looking for heroes again, and this state never
	// tries to grab.
	body->SetV(body->CrawlSpeed(), 0.f);
	if (CUsbSnake* anchor = body->Anchor())
		anchor->StartWait();
}
