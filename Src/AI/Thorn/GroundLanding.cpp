/*
 * Filters a contact step by step, then resolves it by stopping and moving the actor.
 */
#include "AI/Thorn/GroundLanding.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/ActorState.h"
#include "Game/Physics/Box2DAdapter.h"

void LandOnGround(CActor& actor, b2Fixture* other, const b2ContactPoint* point, bool& landed)
{
	if (auto* state = dynamic_cast<CActorState*>(actor.m_pCurrentState);
	    state && state->CheckCollision(&actor, other, point))
		return;
	if (!point || point->separation == 0.f || !other)
		return;
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	if ((other->GetFilterData().categoryBits & kThornGroundCategory) == 0)
		return;
	landed = point->normal.y < 0.f;
	if (landed)
		actor.SetV(0.f, 0.f);
	// Separation is negative in a penetration: with normal (0, -1) and separation -3, y changes by
	// -3, which lifts the actor out.
	actor.SetPosition(actor.m_fPosX - point->normal.x * point->separation,
	                  actor.m_fPosY - point->normal.y * point->separation, actor.m_fPosZ);
}
