/*
 * Drives the snowman round a loop of standing, throwing and hiding, with melting as the way out
 * once it is dead. Standing, throwing and hiding each register a check that returns the next
 * state, or null to stay. The Updates move the clock on and, outside hiding and melting, take hits
 * and hurt heroes. The states are singletons, so progress is kept in the CSnowMan: one m_timer
 * serves all four, and each Enter zeroes it. Fireballs fly under a separate state of their own.
 */
#include "AI/Lava/CSnowManStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lava/CSnowMan.h"
#include "Common/Math.h"
#include "generated/Lv03SnowmanAnim.h"
#include "generated/SoundIds.h"

namespace
{
namespace SnowAnim = Lv03SnowmanAnim;

CSnowMan* Snow(CStateMachine* m)
{
	return ActorCast<CSnowMan>(m);
}

void SnowManSound(CSnowMan* s, const char* name)
{
	s->playSound(name, true, false, false, 0);
}

// A point near where it melted: x within 50, y from 100 above to 20 below.
zov::core::vector2df SplashPoint(const zov::core::vector2df& at)
{
	return {at.X + static_cast<float>(Math::Rand(-50, 50)), at.Y + static_cast<float>(Math::Rand(-100, 20))};
}
} // namespace

CSnowManStand::CSnowManStand()
{
	m_Checks = {ChangeFunctionToHide};
}

CState* CSnowManStand::ChangeFunctionToHide(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	// Death comes first, so a killing whip blow melts it instead of sending it into hiding.
	if (s->IsDead())
		return CSnowManDie::GetSingletonPtr();
	if (s->m_hurt)
		return CSnowManHide::GetSingletonPtr();
	// The idle test matters for a wait of 0 ms, the default with three balls: without it the throw
	// would begin while the snowman is still appearing.
	if (s->m_timer >= s->GetStandTime() && s->m_nAnim == SnowAnim::idle)
		return CSnowManFire::GetSingletonPtr();
	return nullptr;
}

void CSnowManStand::Enter(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->SetAnimation(SnowAnim::appear, 1, true);
	if (const IActorLevel* level = CActor::LevelOf(m))
		if (const CActor* hero = level->GetMainPlayerActor(0))
			s->SetFace2(s->GetX() > hero->GetX());
	SnowManSound(s, SoundId::BUBBLES1);
	s->m_timer = 0;
}

void CSnowManStand::Update(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->TakeHit();
	if (s->m_nAnim == SnowAnim::idle)
		s->m_timer += static_cast<unsigned>(s->FrameMs());
	if (s->HasEnded())
	{
		s->SetAnimation(SnowAnim::idle, -1, true);
		s->m_timer = 0;
	}
	s->TryToAttack();
	CActorState::Update(m);
}

CSnowManFire::CSnowManFire()
{
	m_Checks = {ChangeFunctionOfFire};
}

CState* CSnowManFire::ChangeFunctionOfFire(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	if (s->IsDead())
		return CSnowManDie::GetSingletonPtr();
	const CSnowManTuning& t = s->Tuning();
	// With the defaults, three balls leave once the timer is past 100, 200 and 300 ms, and the
	// state lasts until it is past 400. A whip or plasma hit ends it sooner.
	const unsigned volley = static_cast<unsigned>(s->m_fireballCount * t.fireIntervalTime + t.fireTime);
	if (s->m_timer <= volley && !s->m_hurt)
		return nullptr;
	if (s->m_fireballCount > 0)
		SnowManSound(s, SoundId::CACKLE2);
	return CSnowManHide::GetSingletonPtr();
}

void CSnowManFire::Enter(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->SetAnimation(SnowAnim::toss, 1, true);
	if (IActorLevel* level = CActor::LevelOf(m))
		if (const CWormBase* hero = level->GetNearestMainPlayer(s, IActorLevel::NEAR_X | IActorLevel::NEAR_Y))
			s->SetFace2(s->GetX() > hero->GetX());
	s->m_timer = 0;
}

void CSnowManFire::Update(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->TakeHit();
	if (s->GetHP() > 0)
	{
		// Counted again each frame, so a blow that crosses into the next third adds a ball to the
		// throw under way.
		s->SetFireBallNum(s->FireBallsFor(s->GetHP()));
		s->m_timer += static_cast<unsigned>(s->FrameMs());
		const CSnowManTuning& t = s->Tuning();
		// A ball still flying from an earlier throw keeps its slot and is not launched again while
		// it is active.
		for (int i = 0; i < s->m_fireballCount; ++i)
			if (s->m_timer > static_cast<unsigned>(t.fireTime + i * t.fireIntervalTime) &&
			    !s->IsFireBallActive(i))
			{
				s->ActivateFireBall(i);
				SnowManSound(s, SoundId::FIRE);
			}
	}
	s->TryToAttack();
	CActorState::Update(m);
}

CSnowManHide::CSnowManHide()
{
	m_Checks = {ChangeFunctionToStand};
}

CState* CSnowManHide::ChangeFunctionToStand(CStateMachine* m)
{
	const CSnowMan* s = Snow(m);
	return s->m_timer > s->m_hideTime ? CSnowManStand::GetSingletonPtr() : nullptr;
}

void CSnowManHide::Enter(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->m_timer = 0;
	s->SetAnimation(SnowAnim::hide, 1, true);
	s->m_nAutoAimingMask = 0;
	s->m_hideTime = s->HideTimeFor(Math::Rand() % 3000);
	SnowManSound(s, SoundId::BUBBLES2);
}

void CSnowManHide::Update(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	if (s->HasEnded())
	{
		// Still being visible marks the first frame after the animation, so the new place is
		// picked once per hide. The hide time starts counting here too, not at Enter.
		if (s->m_bVisible)
		{
			const CSnowManTuning& t = s->Tuning();
			const int x = Math::Rand(static_cast<int>(t.randomPosMin), static_cast<int>(t.randomPosMax));
			s->SetPosition(static_cast<float>(x), t.randomPosY);
		}
		s->m_bVisible = false;
		s->m_timer += static_cast<unsigned>(s->FrameMs());
	}
	CActorState::Update(m);
}

void CSnowManHide::Exit(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->m_bVisible = true;
	// Left set, this would send the next stand straight back into hiding.
	s->m_hurt = false;
	s->m_nAutoAimingMask = 0xFFFFFFFFu;
}

void CSnowManDie::Enter(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	s->SetAnimation(SnowAnim::melt, 3, true);
	s->m_nAutoAimingMask = 0;
	s->SetV(0.f, CSnowMan::MELT_HOP);
	// Taken before the hop moves it, since the splashes, the trigger and the gem are all placed by
	// this point.
	s->m_deathPos = s->GetWorldPos();
	s->m_timer = 0;
	s->m_splashes = 0;
}

void CSnowManDie::Update(CStateMachine* m)
{
	CSnowMan* s = Snow(m);
	const unsigned before = s->m_timer / CSnowMan::SPLASH_STEP_MS;
	s->m_timer += static_cast<unsigned>(s->FrameMs());
	// Bursts when the timer passes a multiple of 100: going from 190 to 206 moves from step 1 to
	// step 2. A long frame that passes two multiples still gives one burst.
	if (s->m_timer <= CSnowMan::SPLASH_END_MS && s->m_timer / CSnowMan::SPLASH_STEP_MS > before)
	{
		if (IActorLevel* level = CActor::LevelOf(m))
		{
			const zov::core::vector2df a = SplashPoint(s->m_deathPos), b = SplashPoint(s->m_deathPos);
			level->PlayEffect(CEffect::EFFECT_SHOOT, a.X, a.Y);
			level->PlayEffect(CEffect::EFFECT_DIE, b.X, b.Y);
		}
		Sfx::Play(SoundId::SPLOCH);
		++s->m_splashes;
	}
	// Clearing m_bVisible below makes this run once; m_disabled then lets CheckInActivate retire
	// the snowman.
	if (s->HasEnded() && s->m_bVisible && s->m_timer > CSnowMan::OPEN_MS)
	{
		s->m_disabled = true;
		s->m_bVisible = false;
		s->SetV(0.f, 0.f);
		s->SetA(0.f, 0.f);
		s->EnableTriggerAndGem(true);
	}
	CActorState::Update(m);
}

void CSnowmanFireballState::Enter(CStateMachine* m)
{
	static_cast<CAttachActor*>(CActor::CastPointer(m))->SetAnimation(SnowAnim::fireball, -1, true);
}

void CSnowmanFireballState::Update(CStateMachine* m)
{
	auto* ball = static_cast<CAttachActor*>(CActor::CastPointer(m));
	const zov::core::rect<float> view = CLevelActor::CameraRect(CActor::LevelOf(m));
	// Just x is tested. Going inactive frees the slot for a later throw, and the return skips the
	// rest of the state for a ball already out of play.
	if (ball->GetX() < view.UpperLeftCorner.X || ball->GetX() > view.LowerRightCorner.X)
	{
		ball->InActivate();
		return;
	}
	ball->TryToAttack();
	CActorState::Update(m);
}
