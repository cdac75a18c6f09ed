/*
 * Carries out a scripted actor's steps in a level's closing scene, while separate state objects
 * decide which step is running. A state calls a Start method or sets an animation on entry, then
 * calls the matching Update method on later frames. Those updates read the current animation and
 * whether it has ended to pick the next stage, so the animation doubles as the progress marker.
 * The girl remembered by IsBeautyNear supplies the crown's landing and its place later on. The
 * opening wait and the wait before the return share m_timer, so both starts reset it.
 */
#include "AI/Electronics/CBaxFinal.h"

#include "AI/Electronics/CBaxFinalStates.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CRock.h"
#include "AI/Electronics/SceneActors.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

CBaxFinal::CBaxFinal()
{
	m_Type = RQ_MESSAGE_TAG_BAX_FINAL;
	CBaxFinal::Init();
}

bool CBaxFinal::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

void CBaxFinal::Activate()
{
	CLevelActor::Activate();
	ChangeState(CBaxFinalRun::GetSingletonPtr());
}

bool CBaxFinal::IsBeautyNear()
{
	auto* girl = static_cast<CBeauty*>(FirstSceneActor(Level(), RQ_MESSAGE_TAG_BEAUTY));
	if (!girl || std::fabs(girl->GetX() - m_fPosX) >= m_tuning.baxBeautyDistance)
		return false;
	m_beauty = girl;
	return true;
}

bool CBaxFinal::HasActionEnded()
{
	// The count goes up when a heart begins, so 5 alone is not enough: the fifth must also have
	// played out. Clearing the count makes this true once per greeting.
	if (m_hearts < HEARTS || !HasEnded())
		return false;
	m_hearts = 0;
	return true;
}

bool CBaxFinal::IsGone()
{
	// Stopping him below makes this test fail on the next call, so UpdateReturn asks for the
	// credits once. With the camera centre at 1000 he is gone when his x drops below 200.
	if (m_V.X >= 0.f)
		return false;
	const IActorLevel* level = Level();
	if (!level || m_fPosX >= float(level->GetCameraPosX() + DISAPPEAR_OFFSET_X))
		return false;
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	return true;
}

bool CBaxFinal::IsRockInWater() const
{
	const auto* rock = static_cast<const CRock*>(FirstSceneActor(Level(), RQ_MESSAGE_TAG_ROCK));
	return rock && rock->IsInWater();
}

bool CBaxFinal::HasGotCrown() const
{
	return m_nAnim == BaxAllAnim::take_crown && HasEnded();
}

void CBaxFinal::StartRun()
{
	SetAnimation(BaxAllAnim::run, -1, true);
	m_bVisible = false;
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_timer = 0.f;
}

void CBaxFinal::UpdateRun(float ms)
{
	// Invisibility marks the wait as still running, so the heroes are frozen on the first frame
	// past it and not again.
	m_timer += ms;
	if (m_timer > WAIT_TIME)
	{
		// From here he plays the hero's part: the player's heroes, the camera
		// settled on them, neither move nor show.
		if (!m_bVisible)
			if (const IActorLevel* level = Level())
				for (int i = 0; i < level->GetMainPlayerCount(); ++i)
					if (CWormBase* hero = level->GetMainHero(i))
						hero->SetFrozen(true);
		SetV(m_tuning.baxRunSpeedX, 0.f);
		m_bVisible = true;
	}
}

void CBaxFinal::StartMeet()
{
	SetAnimation(BaxAllAnim::surprise, 1, true);
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	m_hearts = 0;
	Sfx::Play(SoundId::GIGGLE);
}

void CBaxFinal::UpdateMeet()
{
	// Must come before the heart branch, which would otherwise answer the end of the fifth heart
	// with a sixth. Once last_greeting is set no branch matches it, so it stays on its ended
	// animation, which is what CBeauty::IsBaxReady looks for.
	if (HasActionEnded())
	{
		SetAnimation(BaxAllAnim::last_greeting, 1, true);
		Sfx::Play(SoundId::SHINE);
	}
	else if (!HasEnded())
		return;
	else if (m_nAnim == BaxAllAnim::surprise)
	{
		SetAnimation(BaxAllAnim::greet, 1, true);
		Sfx::Play(SoundId::LASSIE);
	}
	else if (m_nAnim == BaxAllAnim::greet)
	{
		SetAnimation(BaxAllAnim::heart, 1, true);
		m_hearts = 1;
		Sfx::Play(SoundId::HEART2);
	}
	else if (m_nAnim == BaxAllAnim::heart)
	{
		SetAnimation(BaxAllAnim::heart, 1, true);
		Sfx::Play(SoundId::HEART2);
		if (++m_hearts == 3)
			Sfx::Play(SoundId::GIGGLE);
	}
}

bool CBaxFinal::HasCrownRested()
{
	return m_beauty && m_beauty->CheckCrownOnLand();
}

void CBaxFinal::UpdateReturn()
{
	// The Return state's Enter has set turn_away; from there the chain is step_off, then an
	// endless walk_away that alone gets a speed.
	if (m_nAnim == BaxAllAnim::turn_away && HasEnded())
	{
		SetAnimation(BaxAllAnim::step_off, 1, true);
		Sfx::Play(SoundId::SPLOCH);
	}
	else if (m_nAnim == BaxAllAnim::step_off && HasEnded())
	{
		SetAnimation(BaxAllAnim::walk_away, -1, true);
		SetV(m_tuning.baxWalkSpeedX, 0.f);
		SetA(0.f, 0.f);
	}
	if (IsGone())
		if (IActorLevel* level = Level())
			level->ShowEndCredits();
}

float CBaxFinal::StandXForCrown() const
{
	// Where the girl's crown lies, he stops with his hands over it; without
	// one, at his stand point.
	const CAttachActor* crown = m_beauty ? m_beauty->GetCrown() : nullptr;
	// A crown lying at x 500 gives 456, which puts his hands, 44 ahead, right over it.
	if (crown && crown->m_bVisible)
		return crown->GetX() - CROWN_REACH_X;
	return GetHomePoint().X + m_tuning.baxStandOffsetX;
}

void CBaxFinal::StartSteal()
{
	m_stealPending = true;
	m_levelEnded = false;
	m_timer = 0.f;
}

void CBaxFinal::UpdateSteal(float ms)
{
	m_timer += ms;
	const zov::core::vector2df home = GetHomePoint();
	const float crownX = StandXForCrown();
	if (m_stealPending && m_timer > WAIT_TIME)
	{
		// He runs back in from beyond the view's left edge rather than
		// appearing out of nothing beside the crown.
		m_stealPending = false;
		const IActorLevel* level = Level();
		// With the camera centre at 1000 this is 1000 - 640 - 96 = 264.
		const float outside =
		    level ? float(level->GetCameraPosX() - SCREEN_HALF_WIDTH - ENTER_MARGIN) : crownX;
		// The smaller value keeps him from starting to the right of the crown. Without a level
		// both are equal, and the arrival test below passes in this same call.
		SetPosition(std::min(outside, crownX), home.Y);
		SetAnimation(BaxAllAnim::run, -1, true);
		SetV(m_tuning.baxRunSpeedX, 0.f);
		SetA(0.f, 0.f);
	}
	// A frame's step can carry him past the spot, so he is put back exactly on it before reaching
	// down.
	if (m_nAnim == BaxAllAnim::run && !m_stealPending && m_fPosX >= crownX)
	{
		SetPosition(crownX, home.Y);
		SetV(0.f, 0.f);
		SetAnimation(BaxAllAnim::take_crown, 1, true);
	}
	if (HasGotCrown())
	{
		SetAnimation(BaxAllAnim::leave_with_crown, 1, true);
		Sfx::Play(SoundId::WORMHOP);
	}
	// The ended animation stays in place on later frames, so m_levelEnded is what keeps EndLevel
	// from being called again.
	if (m_nAnim == BaxAllAnim::leave_with_crown && !m_levelEnded && HasEnded())
	{
		// He stays in view while the level fades out; ended once.
		m_levelEnded = true;
		if (IActorLevel* level = Level())
			level->EndLevel(-1, -1, false);
	}
}
