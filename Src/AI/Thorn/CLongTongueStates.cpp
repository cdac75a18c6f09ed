/*
 * Drives both kinds of long tongue. The in-and-out kind comes out when a hero is near, then
 * changes between lashing, hopping and going under by the tuning's distances. Those changes wait
 * until it is ready, so a hop finishes first, but a hit leads to Hurt at any moment of them. Hurt
 * always ends by coming out again. The flip kind stays in its own lash state, which sets no
 * checks, and a removing hit ends it.
 */
#include "AI/Thorn/CLongTongueStates.h"

#include "AI/Thorn/CLongTongue.h"
#include "generated/LvThronLongTonguedAnim.h"
#include "generated/SoundIds.h"

namespace
{
CLongTongue* Tongue(CStateMachine* m)
{
	return ActorCast<CLongTongue>(m);
}

CState* NearToOut(CStateMachine* m)
{
	CLongTongue* t = Tongue(m);
	if (!t->AnyHeroWithin(t->Tuning().inOutGround))
		return nullptr;
	t->ComeOut();
	return CLongTongueOut::GetSingletonPtr();
}

CState* InReachToLash(CStateMachine* m)
{
	CLongTongue* t = Tongue(m);
	// Still coming out, it does not lash.
	const bool out = t->m_nAnim != LvThronLongTonguedAnim::come_out || t->HasEnded();
	// After a hop the animation is not come_out, so only the ready flag and the range decide.
	return t->IsReady() && out && t->AnyHeroWithin(t->Tuning().attackRange)
	           ? CLongTongueInOutLash::GetSingletonPtr()
	           : nullptr;
}

CState* HopBandToJump(CStateMachine* m)
{
	CLongTongue* t = Tongue(m);
	// HasEnded refers to whatever is playing: the coming out, or the current part of a lash, is
	// finished before the hop starts.
	return t->IsReady() && t->AnyHeroInHopBand() && t->HasEnded() ? CLongTongueJump::GetSingletonPtr()
	                                                              : nullptr;
}

CState* NoneNearToInGround(CStateMachine* m)
{
	CLongTongue* t = Tongue(m);
	// The ready flag keeps it from going under in mid-hop when the last hero leaves.
	return t->IsReady() && !t->AnyHeroWithin(t->Tuning().inOutGround) ? CLongTongueInGround::GetSingletonPtr()
	                                                                  : nullptr;
}

CState* TongueHitToHurt(CStateMachine* m)
{
	return Tongue(m)->HasAttacker() ? CLongTongueHurt::GetSingletonPtr() : nullptr;
}

CState* HurtOverToOut(CStateMachine* m)
{
	CLongTongue* t = Tongue(m);
	if (t->GetHurtTimer() > 0)
		return nullptr;
	// No hero is needed here. If none is near, it still comes out, and NoneNearToInGround may then
	// send it under again.
	t->ComeOut();
	return CLongTongueOut::GetSingletonPtr();
}
} // namespace

CLongTongueInit::CLongTongueInit()
{
	m_Checks = {NearToOut};
}

void CLongTongueInit::Enter(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// ComeOut turns both of these back on.
	t->m_bAnimating = false;
	t->m_bVisible = false;
}

CLongTongueOut::CLongTongueOut()
{
	m_Checks = {InReachToLash, HopBandToJump, NoneNearToInGround, TongueHitToHurt};
}

void CLongTongueOut::Enter(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	t->SetAnimation(LvThronLongTonguedAnim::come_out, 1, true);
	Sfx::Play(SoundId::GREENAPPEARS);
}

void CLongTongueLash::Enter(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	t->SetAnimation(LvThronLongTonguedAnim::lash_start, 1, true);
	t->SetFace2NearestHero(true);
}

void CLongTongueLash::Update(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// Runs before the animation is looked at, so a touch hurts in every part of the lash, its
	// start and end included.
	t->Lash();
	if (!t->HasEnded())
		return;
	switch (t->m_nAnim)
	{
	case LvThronLongTonguedAnim::lash_start:
		t->SetAnimation(LvThronLongTonguedAnim::lash, 2, true);
		t->playSound(t->IsFace2Right() ? SoundId::BUZZ2 : SoundId::BUZZ1, true, false, false, 0);
		break;
	case LvThronLongTonguedAnim::lash:
		t->SetAnimation(LvThronLongTonguedAnim::lash_end, 1, true);
		break;
	case LvThronLongTonguedAnim::lash_end:
		t->SetAnimation(LvThronLongTonguedAnim::lash_start, 1, true);
		// Turning waits for the end of the whole lash, so the facing holds while the tongue is
		// out.
		Turn(machine);
		break;
	default:
		break;
	}
}

CLongTongueInOutLash::CLongTongueInOutLash()
{
	// A hero close in x but too high to reach is outside the hop band as well, so the lash goes on
	// until that hero leaves the coming-out distance.
	m_Checks = {HopBandToJump, NoneNearToInGround, TongueHitToHurt};
}

void CLongTongueInOutLash::Turn(CStateMachine* machine)
{
	Tongue(machine)->SetFace2NearestHero(true);
}

void CLongTongueFlipLash::Turn(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	t->SetFace2(!t->IsFace2Right());
}

void CLongTongueFlipLash::Update(CStateMachine* machine)
{
	CLongTongueLash::Update(machine);
	CLongTongue* t = Tongue(machine);
	const AttackerInfo& info = t->GetAttackerInfo(0);
	// Only the first attacker is looked at, and its type counts only when there is an attacker.
	// Other hits do not stop the flip kind.
	if (info.pAttacker && info.nAttackType == CLongTongue::ATTACK_TYPE_REMOVES)
		t->Remove();
}

CLongTongueJump::CLongTongueJump()
{
	m_Checks = {InReachToLash, NoneNearToInGround, TongueHitToHurt};
}

void CLongTongueJump::Enter(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	t->SetAnimation(LvThronLongTonguedAnim::hop, -1, true);
	// With these values a hop rises 500 * 500 / (2 * 2200), about 57 px.
	t->SetV(0.f, -CLongTongue::HOP_SPEED);
	t->SetA(0.f, CLongTongue::GRAVITY);
}

void CLongTongueJump::Update(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// Being ready means it stands on the ground, so each landing starts another hop unless a check
	// leads elsewhere.
	if (t->IsReady())
	{
		t->SetV(0.f, -CLongTongue::HOP_SPEED);
		t->SetA(0.f, CLongTongue::GRAVITY);
		// Without this the launch would repeat on every frame and the creature would keep rising.
		// Ground contact sets the flag again.
		t->SetReady(false);
		// The flag is the reverse of the lash's: for a hero on the left, a hop calls SetFace2 with
		// false and a lash with true.
		t->SetFace2NearestHero(false);
	}
	CActorState::Update(machine);
}

void CLongTongueJump::Exit(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// A hit can end the hop in the air, so its speed is cancelled, while gravity stays on.
	t->SetV(0.f, 0.f);
	t->SetA(0.f, CLongTongue::GRAVITY);
}

CLongTongueInGround::CLongTongueInGround()
{
	m_Checks = {NearToOut};
}

void CLongTongueInGround::Enter(CStateMachine* machine)
{
	Tongue(machine)->SetAnimation(LvThronLongTonguedAnim::go_in, 1, true);
}

void CLongTongueInGround::Update(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// It stays visible until the go_in animation has ended, so the dive is seen. If a hero returns
	// sooner, ComeOut shows it again.
	if (t->HasEnded())
		t->m_bVisible = false;
}

CLongTongueHurt::CLongTongueHurt()
{
	m_Checks = {HurtOverToOut};
}

void CLongTongueHurt::Enter(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// The hit may come in mid-hop, so it is put back home before it hides.
	t->ResetPosition();
	t->m_bVisible = false;
	t->SetHurtTimer(t->Tuning().hurtDelay);
}

void CLongTongueHurt::Update(CStateMachine* machine)
{
	CLongTongue* t = Tongue(machine);
	// Whole milliseconds only: at 16.7 ms a frame, 16 are taken off, so a delay of 160 lasts 10
	// frames.
	t->SetHurtTimer(t->GetHurtTimer() - int(t->FrameMs()));
}
