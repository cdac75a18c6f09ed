/*
 * Asks a state's checks in turn for a next state, giving null when none answers; the default
 * update moves the actor before copying its velocity to the body.
 */
#include "AI/Framework/ActorState.h"

#include "AI/Framework/Actor.h"
#include "Game/Physics/Box2DAdapter.h"

CState* CActorState::GeneralCheck(CStateMachine* machine)
{
	for (TransitionCheck check : m_Checks)
		if (CState* next = check(machine))
			return next;
	return nullptr;
}

void CActorState::Update(CStateMachine* machine)
{
	CActor* actor = CActor::CastPointer(machine);
	actor->UpdatePosition(static_cast<float>(actor->GetFrameTime()));
	if (b2Body* body = actor->m_pBody)
		body->SetLinearVelocity(b2Vec2(actor->m_V.X, actor->m_V.Y));
}
