/*
 * Tells ground from actors by the owner in a shape's user data; a shape without data or without an
 * owner counts as ground.
 */
#include "AI/Underwater/GroundContact.h"

#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

bool GroundContact::IsGround(const b2Fixture* other)
{
	const auto* props =
	    other ? static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other)) : nullptr;
	return !props || !props->owner;
}

bool GroundContact::IsPressingGround(const b2Fixture* other, const b2ContactPoint* point)
{
	return point && point->separation != 0.f && IsGround(other);
}
