/*
 * Finds the owners of a contact's two shapes through their ShapeProperties records and calls each
 * one with the other's shape.
 */
#include "Game/Physics/ContactListener.h"

#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/DebugDraw.h"
#include "Game/Physics/IBodyOwner.h"
#include "Game/Physics/ShapeProperties.h"

namespace
{
IBodyOwner* Owner(const b2Fixture* shape)
{
	const auto* record = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(shape));
	return record ? record->owner : nullptr;
}
} // namespace

void ContactListener::Add(const b2ContactPoint* point)
{
	// Separation must be strictly below zero: shapes that just touch, at 0, are not reported.
	if (!g_vaildCallBack || !point || !(point->separation < 0.f))
		return;
	if (IBodyOwner* a = Owner(point->shape1))
		a->CheckCollision(point->shape2, point);
	if (IBodyOwner* b = Owner(point->shape2))
		b->CheckCollision(point->shape1, point);
}

void ContactListener::Persist(const b2ContactPoint* point)
{
	Add(point);
}
