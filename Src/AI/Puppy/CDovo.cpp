/*
 * Holds what the puppy's states build on: choosing which hero to follow, landing on ground,
 * staying inside the level and finding where the monster drops the heroes. Activate picks the
 * target before it enters the first state, and the target is kept here, like the landed flag, for
 * the states to use. Each Update first corrects the position, then runs the base actor and empties
 * the message pool last.
 */
#include "AI/Puppy/CDovo.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Puppy/CDovoStates.h"
#include "Common/ErrorLog.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

CDovo::CDovo()
{
	m_Type = RQ_MESSAGE_TAG_DOVO;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	RefreshLua();
}

CDovo* CDovo::OfLevel(const IActorLevel* level)
{
	CActor* puppy = level ? level->GetEscortedPuppy() : nullptr;
	return puppy && puppy->GetType() == RQ_MESSAGE_TAG_DOVO ? static_cast<CDovo*>(puppy) : nullptr;
}

// Comparing pointers is enough because each state is a single shared object.
bool CDovo::CanGoIn() const
{
	return m_pCurrentState == CDovoMove::GetSingletonPtr() || m_pCurrentState == CDovoJump::GetSingletonPtr();
}

void CDovo::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CDovo::Update(float ms)
{
	if (IActorLevel* level = Level())
	{
		const zov::core::rect<float> area = level->GetLevelArea();
		// An area without width leaves x alone; one from 0 to 3000 holds the puppy between 20 and
		// 2980.
		if (area.getWidth() > 0.f)
		{
			if (m_fPosX <= area.UpperLeftCorner.X + kAreaMargin)
				SetPosition(area.UpperLeftCorner.X + kAreaMargin, m_fPosY, m_fPosZ);
			else if (m_fPosX >= area.LowerRightCorner.X - kAreaMargin)
				SetPosition(area.LowerRightCorner.X - kAreaMargin, m_fPosY, m_fPosZ);
		}
	}
	CLevelActor::Update(ms);
	// Emptied last, so messages received since the previous Update stay readable throughout this
	// one.
	m_pool.CleanMsgPool();
}

void CDovo::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	// The seesaw's needle: the puppy never lands on it.
	if (!other || !point || (other->GetFilterData().categoryBits & GroundMask::NotGround) || m_V.Y < 0.f)
		return;
	// Shapes owned by an actor are passed over, a seesaw's excepted; ownerless ones count as level
	// ground.
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	if (props && props->owner && CActor::OwnerOf(props)->GetType() != RQ_MESSAGE_TAG_SEESAW)
		return;
	if (point->separation == 0.f || !m_bGroundContact)
		return;
	// Any upward normal counts as landing, but just one within 60 degrees of straight up stops the
	// fall. With normal.y at -1 and a separation of -4 the puppy moves up by 4.
	m_bLanded = point->normal.y < 0.f;
	if (point->normal.y <= -0.5f)
	{
		ResetVY();
		SetPosition(m_fPosX, m_fPosY - point->normal.y * point->separation, m_fPosZ);
	}
}

void CDovo::Activate()
{
	CLevelActor::Activate();
	// A start x of 0 means that none is recorded yet. Later activations keep the first start point
	// and bring the puppy to hero 0 instead.
	if (m_fStartX == 0.f)
	{
		m_fStartX = m_fPosX;
		m_fStartY = m_fPosY;
	}
	else if (CWorm* first = Hero(0))
		SetPosition(first->GetX(), first->GetY(), m_fPosZ);
	ChooseTarget();
	ChangeState(CDovoInit::GetSingletonPtr());
}

void CDovo::ChooseTarget()
{
	IActorLevel* level = Level();
	m_pTarget = Hero(0);
	for (int i = 1; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (hero && level && !level->IsMainPlayerGameOver(i) &&
		    (!m_pTarget || hero->GetX() > m_pTarget->GetX()))
			m_pTarget = hero;
	}
}

CActor* CDovo::OtherHero() const
{
	IActorLevel* level = Level();
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (hero && hero != m_pTarget && level && !level->IsMainPlayerGameOver(i))
			return hero;
	}
	return nullptr;
}

void CDovo::HeadForTarget()
{
	if (!m_pTarget)
		return;
	if (m_pTarget->GetX() > m_fPosX)
		m_V.set(m_Tuning.changeMoveSpeedX, m_Tuning.changeMoveSpeedY);
	else if (m_pTarget->GetX() < m_fPosX)
		m_V.set(-m_Tuning.changeMoveSpeedX, m_Tuning.changeMoveSpeedY);
}

bool CDovo::CheckAttack(int type)
{
	return HasAttacker() && GetAttackerInfo(0).nAttackType == type;
}

bool CDovo::IsCollisionWithHero(CActor* hero)
{
	return hero && hero->m_bVisible && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

bool CDovo::IfChangeToGrab()
{
	if (!IsCollisionWithHero(m_pTarget))
		return false;
	m_bLanded = false;
	return true;
}

// As y grows downwards, a positive range puts the limit above the target: a target at 500 with a
// range of 200 gives 300. Without a target the puppy's own height is used.
float CDovo::GetMoveRangeUp() const
{
	return (m_pTarget ? m_pTarget->GetY() : m_fPosY) - m_Tuning.moveRangeUp;
}

float CDovo::GetMoveRangeDown() const
{
	return (m_pTarget ? m_pTarget->GetY() : m_fPosY) - m_Tuning.moveRangeDown;
}

bool CDovo::CheckOutCamera() const
{
	IActorLevel* level = Level();
	return level && level->HasCamera() && m_fPosY - level->GetCameraCenter().Y > kOutOfViewY;
}

void CDovo::ResetJumpSpeed()
{
	// Without a target it hops right, as if the hero stood to the left.
	if (!m_bSpringJump)
	{
		const bool heroRight = m_pTarget && m_pTarget->GetX() > m_fPosX;
		SetFace2(!heroRight);
		m_V.set(heroRight ? -m_Tuning.jumpSpeedX : m_Tuning.jumpSpeedX, -m_Tuning.jumpSpeedY);
	}
	m_bLanded = false;
	// Forgets the recorded hit, so CheckAttack no longer finds it.
	CleanAttackerInfo();
}

float CDovo::GetBackPosition() const
{
	const std::vector<float>& back = m_Tuning.backX;
	if (back.empty())
	{
		LogError("dovo_params: no DOVO_GRAB_BACK_X_1; the monster carries the heroes back to the "
		         "puppy's start x %g",
		         m_fStartX);
		return m_fStartX;
	}
	// Searching from the end relies on backX being in rising order: with 500, 1500 and 2500, a
	// puppy at 1800 gets 1500, and one at 300 falls through to the first, 500.
	for (auto it = back.rbegin(); it != back.rend(); ++it)
		if (*it <= m_fPosX)
			return *it;
	return back.front();
}
