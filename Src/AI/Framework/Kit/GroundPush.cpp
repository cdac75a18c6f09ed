/*
 * Sorts contacts by the other shape's record and moves the actor out along the contact normal. The
 * push functions build on each other: the kind test leads to the pressing test, which leads to the
 * ownership test. Land adds the state's first say and the stop.
 */
#include "AI/Framework/Kit/GroundPush.h"

#include "AI/Framework/ActorState.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

bool GroundPush::IsLevelGround(const b2Fixture* other)
{
	const auto* props =
	    other ? static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other)) : nullptr;
	// A shape without a record counts as level ground too.
	return !props || !props->owner;
}

bool GroundPush::IsPressingLevelGround(const b2Fixture* other, const b2ContactPoint* point)
{
	return point && point->separation != 0.f && IsLevelGround(other);
}

bool GroundPush::OutOfLevelGround(CActor& actor, const b2Fixture* other, const b2ContactPoint* point)
{
	if (!IsPressingLevelGround(other, point))
		return false;
	CLevelActor::PushOutOfContact(actor, *point);
	return true;
}

bool GroundPush::OutOfGround(CActor& actor, const b2Fixture* other, const b2ContactPoint* point,
                             unsigned short kinds)
{
	if (!other || (other->GetFilterData().categoryBits & kinds) == 0)
		return false;
	return OutOfLevelGround(actor, other, point);
}

void GroundPush::Land(CActor& actor, b2Fixture* other, const b2ContactPoint* point, unsigned short kinds,
                      bool& landed)
{
	// The state goes first because a contact it takes must neither move nor stop the actor.
	if (auto* state = dynamic_cast<CActorState*>(actor.m_pCurrentState);
	    state && state->CheckCollision(&actor, other, point))
		return;
	if (!other || !IsPressingLevelGround(other, point) || (other->GetFilterData().categoryBits & kinds) == 0)
		return;
	// With y pointing down, a negative normal y points up, out of a floor.
	landed = point->normal.y < 0.f;
	if (landed)
		actor.SetV(0.f, 0.f);
	// With normal (0, -1) and separation -3 the actor moves from y = 100 to 97.
	actor.SetPosition(actor.m_fPosX - point->normal.x * point->separation,
	                  actor.m_fPosY - point->normal.y * point->separation, actor.m_fPosZ);
}

void GroundPush::BodyOnOrigin(CActor& actor)
{
	actor.CActor::InitActorColBox();
	// Raising the circle by its radius puts its lowest point on the origin.
	actor.m_pShapeDef->localPosition.Set(0.f, -actor.m_pShapeDef->radius);
}
