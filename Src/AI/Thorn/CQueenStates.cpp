/*
 * Runs the queen through a loop of resting, preparing and hatching, with hurt and death branching
 * off when she is hit. Transitions are small functions listed in each state's constructor; a null
 * result means she stays. The states are singletons, so the timer and the once-only flags live on
 * the queen herself, and each timed state zeroes the shared timer on entry. Death ends in a
 * request for the next level.
 */
#include "AI/Thorn/CQueenStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Thorn/CQueen.h"
#include "generated/LvThronQueenAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
// Frames of the death animation that sound.
constexpr int kHeartFrame = 50;
constexpr int kBurstFrame = 56;
constexpr int kSplashFrame = 58;
constexpr int kLastBreathFrame = 63;

CQueen* Queen(CStateMachine* m)
{
	return ActorCast<CQueen>(m);
}

CState* AwakeToIdle(CStateMachine* m)
{
	// Hit points are the waking signal: below 1 she sleeps on.
	return Queen(m)->GetHP() >= 1 ? CQueenIdle::GetSingletonPtr() : nullptr;
}

CState* HitToHurtOrDead(CStateMachine* m)
{
	CQueen* q = Queen(m);
	// Without a fresh hit nothing changes, whatever her hit points are.
	if (!q->CheckAttack())
		return nullptr;
	if (q->GetHP() <= 0)
		return CQueenDead::GetSingletonPtr();
	return CQueenHurt::GetSingletonPtr();
}

CState* RestedToPrepare(CStateMachine* m)
{
	CQueen* q = Queen(m);
	// A NaN interval never passes.
	if (!q->CanHatch() || !(q->GetStateTimer() >= q->Tuning().interval))
		return nullptr;
	// She turns to the hero once the other conditions hold. Without hero 0 she stays, her timer
	// runs on and the next check tries again.
	return q->FaceHero() ? CQueenPrepare::GetSingletonPtr() : nullptr;
}

CState* PreparedToHatch(CStateMachine* m)
{
	CQueen* q = Queen(m);
	if (!(q->GetStateTimer() >= q->GetPrepareTime()))
		return nullptr;
	return q->FaceHero() ? CQueenHatch::GetSingletonPtr() : nullptr;
}

CState* HatchedToIdle(CStateMachine* m)
{
	CQueen* q = Queen(m);
	if (!q->HasEnded())
		return nullptr;
	// The swarms come out on the way out of the state, so a hit that ends it earlier costs her
	// this hatch.
	q->Hatch();
	return CQueenIdle::GetSingletonPtr();
}

CState* QueenHurtOverToIdle(CStateMachine* m)
{
	CQueen* q = Queen(m);
	return q->GetStateTimer() >= q->Tuning().hurtTime ? CQueenIdle::GetSingletonPtr() : nullptr;
}

void CountTime(CQueen* q)
{
	q->SetStateTimer(q->GetStateTimer() + q->FrameMs());
}
} // namespace

CQueenInit::CQueenInit()
{
	m_Checks = {AwakeToIdle};
}

void CQueenInit::Enter(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	q->SetAnimation(LvThronQueenAnim::asleep, 1, true);
	q->SetV(0.f, 0.f);
}

CQueenIdle::CQueenIdle()
{
	m_Checks = {HitToHurtOrDead, RestedToPrepare};
}

void CQueenIdle::Enter(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	// After a hurt she may be playing this animation already; it is then left to run on.
	if (q->m_nAnim != LvThronQueenAnim::idle)
		q->SetAnimation(LvThronQueenAnim::idle, 1, true);
	q->SetStateTimer(0.f);
}

void CQueenIdle::Update(CStateMachine* machine)
{
	CountTime(Queen(machine));
	CActorState::Update(machine);
}

CQueenPrepare::CQueenPrepare()
{
	m_Checks = {HitToHurtOrDead, PreparedToHatch};
}

void CQueenPrepare::Enter(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	q->SetAnimation(LvThronQueenAnim::prepare, -1, true);
	q->SetPrepareTime();
	q->SetStateTimer(0.f);
}

void CQueenPrepare::Update(CStateMachine* machine)
{
	CountTime(Queen(machine));
	CActorState::Update(machine);
}

CQueenHatch::CQueenHatch()
{
	m_Checks = {HitToHurtOrDead, HatchedToIdle};
}

void CQueenHatch::Enter(CStateMachine* machine)
{
	Queen(machine)->SetAnimation(LvThronQueenAnim::hatch, 1, true);
}

CQueenHurt::CQueenHurt()
{
	// No hit check is listed, so blows taken while she is hurt change no state until the time is
	// up.
	m_Checks = {QueenHurtOverToIdle};
}

void CQueenHurt::Enter(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	q->SetAnimation(LvThronQueenAnim::hurt, 1, true);
	q->SetStateTimer(0.f);
	q->playSound(SoundId::DEMON, true, true, true, 0);
}

void CQueenHurt::Update(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	CountTime(q);
	// The hurt animation may be shorter than the hurt time; she shows the idle one for the rest.
	if (q->HasEnded())
		q->SetAnimation(LvThronQueenAnim::idle, 1, true);
	CActorState::Update(machine);
}

void CQueenHurt::Exit(CStateMachine* machine)
{
	Queen(machine)->CleanAttackerInfo();
}

void CQueenDead::Enter(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	q->m_dyingSoundPlayed = false;
	q->m_levelEndAsked = false;
	q->SetAnimation(LvThronQueenAnim::death, 1, true);
	q->StartDying();
}

void CQueenDead::Update(CStateMachine* machine)
{
	CQueen* q = Queen(machine);
	// Without a bank the frame is -1, which matches none of the sounding frames.
	const int frame = q->m_pCelbank ? q->m_pCelbank->GetFrameFromAFrame(q->m_nAnim, q->m_nAFrame) : -1;
	if (frame == kHeartFrame)
		Sfx::Play(SoundId::HEART);
	else if (frame == kBurstFrame)
	{
		Sfx::Play(SoundId::CRASH2);
		Sfx::Play(SoundId::BUBBLES2);
		Sfx::Play(SoundId::BUBBLES4);
	}
	else if (frame == kSplashFrame)
		Sfx::Play(SoundId::SPLOCH);
	else if (frame == kLastBreathFrame && !q->m_dyingSoundPlayed)
	{
		// Several updates can see the same frame; the flag keeps this sound to one play.
		q->m_dyingSoundPlayed = true;
		q->playSound(SoundId::FART4, true, false, false, 0);
	}
	// This compares the position within the animation, not the bank frame used for the sounds.
	if (q->m_nAFrame == CQueen::THROW_AFRAME)
		q->ShowLastBlood();
	if (q->HasEnded() && q->IsBloodDone() && !q->m_levelEndAsked)
	{
		// Set before the level is asked, so later updates in this state do not ask again. From
		// level 4 the request is for level 5.
		q->m_levelEndAsked = true;
		if (IActorLevel* level = CActor::LevelOf(machine))
		{
			ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
			level->EndLevel(level->GetLevelId() + 1, -1, true);
		}
	}
	CActorState::Update(machine);
}

void CQueenDead::Exit(CStateMachine* machine)
{
	Queen(machine)->CleanAttackerInfo();
}
