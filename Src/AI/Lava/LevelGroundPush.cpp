/*
 * Narrows contacts down to penetrating ones with solid ground that no actor owns before pushing
 * the actor out, and raises round bodies onto the origin.
 */
#include "AI/Lava/LevelGroundPush.h"

#include "AI/Common/GroundContact.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/Physics/Box2DAdapter.h"

bool LevelGroundPush::Apply(CActor& actor, const b2Fixture* other, const b2ContactPoint* point)
{
	if (!other || !point || point->separation == 0.f)
		return false;
	if ((other->GetFilterData().categoryBits & GroundContact::kSolidKinds) == 0)
		return false;
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return false;
	CLevelActor::PushOutOfContact(actor, *point);
	return true;
}

void LevelGroundPush::BodyOnOrigin(CActor& actor)
{
	actor.CActor::InitActorColBox();
	// Up is negative y: a radius of 30 puts the centre at -30 and the lowest point on the origin.
	actor.m_pShapeDef->localPosition.Set(0.f, -actor.m_pShapeDef->radius);
}
