#pragma once
// The base of every level actor. For now it holds only what the physics
// world, the polyline ground and the level camera call; the actor framework
// fills it in place.
#include "AI/RQMessage.h"
#include "Game/ShapeProperties.h"
#include "core/rect.h"
#include "core/vector2d.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2ContactPoint;
struct b2CircleDef;

class CActor
{
public:
	CActor();
	virtual ~CActor();
	CActor(const CActor&) = delete;
	CActor& operator=(const CActor&) = delete;

	virtual bool IsDead() { return false; }
	virtual bool HasCollision() { return false; }

	// Creates the body once at the actor position (the actor as its user
	// data) and the shape from the shape definition, whose user record is
	// m_ShapeProperties (owner = this). Called by Physics::AddActor.
	virtual void CreatePhysics(b2World* world);
	// Destroys the body; called by Physics::RemoveActor.
	virtual void DestroyPhysics(b2World* world);
	// A penetrating contact of one of the actor's shapes with other.
	virtual void CheckCollision(b2Fixture* /*other*/, const b2ContactPoint* /*point*/) {}
	// Where the body must stand this frame.
	virtual zov::core::vector2df GetPhysicsPos() { return GetWorldPos(); }

	// The point of the actor that rides on a line of the type, and back.
	virtual zov::core::vector2df GetKeyPoint(int lineType);
	virtual zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point);
	// The collision box in world pixels.
	virtual zov::core::rect<int> GetActorColBoxInWorld();
	// The bounding box of the current sprite frame, relative to the position.
	virtual zov::core::rect<int> GetFrameBox() { return m_frameBox; }
	virtual void ReceiveMsg(RQ_MESSAGE_PACK& /*msg*/) {}

	void SetPosition(float x, float y, float z = 0.f);
	zov::core::vector2df GetWorldPos() const { return {m_x, m_y}; }
	float GetX() const { return m_x; }
	float GetY() const { return m_y; }
	zov::core::vector2df& GetV() { return m_v; }
	bool IsFace2Right() const { return m_bFace2Right; }
	b2Body* GetBody() const { return m_pBody; }

	float m_x = 0.f;
	float m_y = 0.f;
	float m_z = 0.f;
	zov::core::vector2df m_v;
	bool m_bFace2Right = false;
	// Body angle the physics step gives the body (radians).
	float m_fAngle = 0.f;
	// Set by the polyline ground when the actor registers; while clear the
	// ground releases the actor from its line.
	bool m_bLineEnabled = false;
	// Collision box relative to the position.
	zov::core::rect<int> m_colBox;
	zov::core::rect<int> m_frameBox;

	b2CircleDef* m_pShapeDef = nullptr;
	b2Body* m_pBody = nullptr;
	b2Fixture* m_pShape = nullptr;
	ShapeProperties m_ShapeProperties;
};
