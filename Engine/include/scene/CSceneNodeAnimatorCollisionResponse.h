#pragma once

// Replays a node's movement since the last frame for an ellipsoid sliding
// through the world's triangles, adds gravity and puts the node where the
// collision allows; a camera's target moves along with the corrections.
#include "core/triangle3d.h"
#include "scene/ISceneNodeAnimatorCollisionResponse.h"

namespace zov::scene
{
class ISceneManager;

class CSceneNodeAnimatorCollisionResponse : public ISceneNodeAnimatorCollisionResponse
{
public:
	// Gravity is given per second; the world is grabbed, node and manager not.
	CSceneNodeAnimatorCollisionResponse(ISceneManager* scenemanager, ITriangleSelector* world,
	                                    ISceneNode* object, const core::vector3df& ellipsoidRadius,
	                                    const core::vector3df& gravityPerSecond,
	                                    const core::vector3df& ellipsoidTranslation, f32 slidingSpeed);
	~CSceneNodeAnimatorCollisionResponse() override;

	bool isFalling() const override { return Falling; }
	void setEllipsoidRadius(const core::vector3df& radius) override { Radius = radius; }
	core::vector3df getEllipsoidRadius() const override { return Radius; }
	void setGravity(const core::vector3df& gravity) override { Gravity = gravity; }
	core::vector3df getGravity() const override { return Gravity; }
	void setEllipsoidTranslation(const core::vector3df& translation) override { Translation = translation; }
	core::vector3df getEllipsoidTranslation() const override { return Translation; }
	void setWorld(ITriangleSelector* newWorld) override;
	ITriangleSelector* getWorld() const override { return World; }

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_COLLISION_RESPONSE; }
	ISceneNodeAnimator* createClone() override;

private:
	void setNode(ISceneNode* node);

	core::vector3df LastPosition;
	core::vector3df Radius;
	core::vector3df Gravity;
	core::vector3df Translation;
	ITriangleSelector* World;
	ISceneNode* Object;
	ISceneManager* SceneManager;
	u32 LastTime = 0;
	u32 FallStartTime = 0;
	f32 SlidingSpeed;
	bool Falling = false;
	bool IsCamera = false;
	bool AnimateCameraTarget = true;
	core::triangle3df RefTriangle;
};
} // namespace zov::scene
