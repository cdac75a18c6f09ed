/*
 * Gives the patrolling machine its hit points, its patrol span and its answer to floor contacts.
 * Activate stores the start x and works out both ranges before it enters CMachineInit, whose
 * Update calls NeedReturn to keep the walk inside them.
 */
#include "AI/Puppy/CMachine.h"

#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Puppy/CMachineStates.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

CMachine::CMachine()
{
	m_Type = RQ_MESSAGE_TAG_MACHINE;
	m_bAnimating = true;
	RefreshLua();
}

void CMachine::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("MACHINE", Level());
	SetHP(m_nMaxHP);
}

void CMachine::UpdateMoveRange()
{
	// A word left out of the record (-1) counts as 0.
	const short left = m_Params[ActorRecord::LEFT_END], right = m_Params[ActorRecord::RIGHT_END];
	// The words are distances from the start, not positions: starting at 1000 with 300 and 0, it
	// turns at 700 and 1500.
	m_fLeftRange = left > 0 ? static_cast<float>(left) : DEFAULT_RANGE;
	m_fRightRange = right > 0 ? static_cast<float>(right) : DEFAULT_RANGE;
}

void CMachine::Activate()
{
	CLevelActor::Activate();
	m_fStartX = m_fPosX;
	UpdateMoveRange();
	ChangeState(CMachineInit::GetSingletonPtr());
}

bool CMachine::IsCollisionWithHero(CActor* hero)
{
	return hero && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

void CMachine::NeedReturn()
{
	// Sets the direction outright instead of negating it, so several frames beyond the end do not
	// make it turn back and forth.
	if (m_fPosX >= m_fStartX + m_fRightRange)
	{
		SetV(-MOVE_SPEED, 0.f);
		SetFace2(true);
	}
	else if (m_fPosX <= m_fStartX - m_fLeftRange)
	{
		SetV(MOVE_SPEED, 0.f);
		SetFace2(false);
	}
}

void CMachine::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	const auto* props =
	    other ? static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other)) : nullptr;
	if (!point || (props && props->owner) || point->separation == 0.f)
		return;
	// Only a normal pointing clearly upwards counts as floor. With normal.y -1 and separation -3
	// the machine is lifted by 3.
	if (point->normal.y <= -0.5f)
	{
		ResetVY();
		SetPosition(m_fPosX, m_fPosY - point->normal.y * point->separation, m_fPosZ);
	}
}
