/*
 * Gives the saucer its senses and movement, while its states decide when to use them. The hunt
 * steers by Pursue and offers the catch through IsAttackHero; the hero's answer comes back through
 * m_pool, which is cleaned at the end of each update. All of it works on the one hero picked by
 * m_nTargetIndex.
 */
#include "AI/Puppy/CUfo.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Puppy/CUfoStates.h"
#include "Common/Math.h"
#include "generated/LvPlanetSeesawAnim.h"
#include "generated/LvPlanetUfoAnim.h"

#include <cmath>

CUfo::CUfo()
{
	m_Type = RQ_MESSAGE_TAG_UFO;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	RefreshLua();
}

void CUfo::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CUfo::Activate()
{
	CLevelActor::Activate();
	m_bShotDown = false;
	m_nStateTime = 0;
	const int heroes = HeroCount();
	// The test for heroes also keeps the modulo from dividing by zero.
	m_nTargetIndex = heroes > 0 ? static_cast<int>(Math::Rand() % static_cast<unsigned>(heroes)) : 0;
	ChangeState(CUfoInit::GetSingletonPtr());
}

void CUfo::Update(float ms)
{
	CLevelActor::Update(ms);
	// Cleaned after the base update, so that messages received since the last one can still be
	// read in it.
	m_pool.CleanMsgPool();
}

// Tells whether to put the UFO to sleep: its box, taken relative to (cx, cy), must lie wholly
// beyond one side of the sleeping box by more than SLEEP_MARGIN.
bool CUfo::CheckInActivate(float cx, float cy)
{
	if (!m_bActive)
		return false;
	// Shot down, it falls out of sight until it is gone for good.
	if (m_bShotDown || IsRemoved())
		return IsRemoved();
	zov::core::rect<int> box = GetActorColBox();
	box += zov::core::vector2d<int>(static_cast<int>(m_fPosX - cx), static_cast<int>(m_fPosY - cy));
	return static_cast<float>(box.LowerRightCorner.X) < ACTOR_DEFAULT_INACTIVATE_BOX_LEFT - SLEEP_MARGIN ||
	       static_cast<float>(box.UpperLeftCorner.X) > ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT + SLEEP_MARGIN ||
	       static_cast<float>(box.LowerRightCorner.Y) < ACTOR_DEFAULT_INACTIVATE_BOX_TOP - SLEEP_MARGIN ||
	       static_cast<float>(box.UpperLeftCorner.Y) > ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM + SLEEP_MARGIN;
}

CWorm* CUfo::Target() const
{
	return Hero(m_nTargetIndex);
}

bool CUfo::IsCollisionWithActor(CActor* other)
{
	return other && GetActorColBoxInWorld().isRectCollided(other->GetActorColBoxInWorld());
}

bool CUfo::IsOnPressedSpringboard(int player) const
{
	const IActorLevel* level = Level();
	if (!level)
		return false;
	// The type is tested before the cast, as the list holds actors of every class.
	for (CActor* actor : level->GetAllActors())
		if (actor && actor->m_bActive && actor->GetType() == RQ_MESSAGE_TAG_SEESAW &&
		    actor->m_nAnim == LvPlanetSeesawAnim::press_down && static_cast<CSeesaw*>(actor)->IsArmed(player))
			return true;
	return false;
}

void CUfo::IsAttackHero()
{
	CWorm* hero = Target();
	if (!hero || !IsCollisionWithActor(hero))
		return;
	// Falls back on any touch, even when the springboard then prevents the offer.
	m_fPursueSpeed = m_Tuning.pursueSpeed;
	if (IsOnPressedSpringboard(m_nTargetIndex))
		return;
	RQ_MESSAGE_PACK offer{RQ_MESSAGE_TAG_UFO, GrabKind::Grab, 0, 0, this};
	hero->ReceiveMsg(offer);
}

void CUfo::ReleaseHero()
{
	CWorm* hero = Target();
	if (!hero)
		return;
	RQ_MESSAGE_PACK release{RQ_MESSAGE_TAG_UFO, GrabKind::Throw,
	                        CWeaponInfo::GetDamage(Level(), ATTACK_UFO, hero), 0, this};
	hero->ReceiveMsg(release);
}

// Without another hero the target stays as it is.
void CUfo::SetAnotherHero()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (i != m_nTargetIndex && Hero(i))
		{
			m_nTargetIndex = i;
			return;
		}
}

void CUfo::PlayFlight()
{
	SetAnimation((Math::Rand() & 1) ? LvPlanetUfoAnim::fly_b : LvPlanetUfoAnim::fly_a, 1, true);
}

// The velocity is the unit vector to the aim point times the speed: with the point 300 right and
// 400 down the length is 500, and a speed of 200 gives (120, 160). At the default gain an update
// of 16 ms adds 4.8 px/s.
void CUfo::Pursue()
{
	CWorm* hero = Target();
	if (!hero)
		return;
	const float dx = hero->GetX() - m_fPosX;
	const float dy = hero->GetY() + m_Tuning.pursueOffsetY - m_fPosY;
	const float len = std::sqrt(dx * dx + dy * dy);
	m_fPursueSpeed += FrameMs() / 1000.f * m_Tuning.pursueAcceSpeed;
	// Exactly on the aim point there is no direction, and the division would be by zero.
	if (len > 0.f)
		SetV(m_fPursueSpeed * dx / len, m_fPursueSpeed * dy / len);
	else
		SetV(0.f, 0.f);
}
