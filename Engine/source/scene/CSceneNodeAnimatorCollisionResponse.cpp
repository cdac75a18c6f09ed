/*
 * Stops a node from passing through the world's triangles and lets it fall. Other code moves the
 * node freely; animateNode takes the change since LastPosition as its velocity, adds gravity, and
 * lets the scene's collision manager work out where an ellipsoid making that move would end. The
 * result is written to the node and becomes the next LastPosition. The world selector is held by
 * reference count, the node and scene manager by plain pointers.
 */
#include "scene/CSceneNodeAnimatorCollisionResponse.h"

#include "ReplaceHeld.h"
#include "io/IAttributes.h"
#include "os/Timer.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneCollisionManager.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNode.h"
#include "scene/ITriangleSelector.h"

namespace zov::scene
{
// Gravity is given per second and kept scaled to milliseconds, the unit of the step times.
CSceneNodeAnimatorCollisionResponse::CSceneNodeAnimatorCollisionResponse(
    ISceneManager* scenemanager, ITriangleSelector* world, ISceneNode* object,
    const core::vector3df& ellipsoidRadius, const core::vector3df& gravityPerSecond,
    const core::vector3df& ellipsoidTranslation, f32 slidingSpeed)
    : LastPosition(0, 0, 0), Radius(ellipsoidRadius), Gravity(gravityPerSecond * 0.001f),
      Translation(ellipsoidTranslation), World(world), Object(object), SceneManager(scenemanager),
      SlidingSpeed(slidingSpeed),
      RefTriangle(core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), core::vector3df(0, 0, 0))
{
	if (World)
		World->grab();
	if (Object)
	{
		// Taking the present position as the base makes the first velocity cover only later
		// movement.
		LastPosition = Object->getPosition();
		IsCamera = Object->getType() == ESNT_CAMERA;
	}
	LastTime = FallStartTime = os::Timer::getTime();
}

CSceneNodeAnimatorCollisionResponse::~CSceneNodeAnimatorCollisionResponse()
{
	if (World)
		World->drop();
}

void CSceneNodeAnimatorCollisionResponse::setWorld(ITriangleSelector* newWorld)
{
	// A fall in the old world does not carry over; its time restarts with the new one.
	Falling = false;
	LastTime = FallStartTime = os::Timer::getTime();
	replaceHeld(World, newWorld);
}

void CSceneNodeAnimatorCollisionResponse::setNode(ISceneNode* node)
{
	Object = node;
	if (Object)
	{
		LastPosition = Object->getPosition();
		IsCamera = Object->getType() == ESNT_CAMERA;
	}
	LastTime = FallStartTime = os::Timer::getTime();
}

void CSceneNodeAnimatorCollisionResponse::animateNode(ISceneNode* node, u32 timeMs)
{
	// A node other than the known one is only adopted on this step, so its distance from the old
	// node's position is not taken for movement. A null node is adopted too and then ends the next
	// step below.
	if (node != Object)
	{
		setNode(node);
		return;
	}
	if (!World || !Object)
		return;

	const u32 diff = timeMs - LastTime;
	LastTime = timeMs;

	const core::vector3df pos = Object->getPosition();
	const core::vector3df vel = pos - LastPosition;
	core::vector3df g = Gravity;
	// A node at rest gets plain Gravity, which still presses it down and so reveals when the
	// ground is gone. In a fall the pull grows with its duration: 500 ms into it, a step of 20 ms
	// scales Gravity by 10000.
	if (Falling)
		g *= static_cast<f32>((timeMs - FallStartTime) * diff);

	core::triangle3df triangle = RefTriangle;
	const core::vector3df force = vel + g;
	if (!force.equals(core::vector3df(0, 0, 0), 0.000001f) && SceneManager &&
	    SceneManager->getSceneCollisionManager())
	{
		// The ellipsoid is shifted from the node by Translation, which is subtracted for the query
		// and added back to its result.
		bool f = false;
		core::vector3df p = SceneManager->getSceneCollisionManager()->getCollisionResultPosition(
		    World, LastPosition - Translation, Radius, vel, triangle, f, SlidingSpeed, g);
		p += Translation;
		if (f)
		{
			// The start time is set only when the fall begins; resetting it on later steps would
			// keep the pull from growing.
			if (!Falling)
				FallStartTime = timeMs;
			Falling = true;
		}
		else
			Falling = false;
		Object->setPosition(p);
	}

	if (AnimateCameraTarget && IsCamera)
	{
		auto* camera = static_cast<ICameraSceneNode*>(Object);
		// Leaves only what collision and gravity changed. A camera moved by 5 but stopped after 2
		// gets a correction of −3, so its target shifts along with it.
		const core::vector3df correction = Object->getPosition() - LastPosition - vel;
		camera->setTarget(camera->getTarget() + correction);
	}
	// Read after the write above, so the correction is not taken for movement on the next step.
	LastPosition = Object->getPosition();
}

void CSceneNodeAnimatorCollisionResponse::serializeAttributes(io::IAttributes* out,
                                                              io::SAttributeReadWriteOptions*) const
{
	out->addVector3d("Radius", Radius);
	// Written in the internal millisecond scale, and read back without conversion.
	out->addVector3d("Gravity", Gravity);
	out->addVector3d("Translation", Translation);
	out->addBool("AnimateCameraTarget", AnimateCameraTarget);
}

void CSceneNodeAnimatorCollisionResponse::deserializeAttributes(io::IAttributes* in,
                                                                io::SAttributeReadWriteOptions*)
{
	Radius = in->getAttributeAsVector3d("Radius");
	Gravity = in->getAttributeAsVector3d("Gravity");
	Translation = in->getAttributeAsVector3d("Translation");
	AnimateCameraTarget = in->getAttributeAsBool("AnimateCameraTarget");
}

ISceneNodeAnimator* CSceneNodeAnimatorCollisionResponse::createClone()
{
	// The factor 1000 undoes the constructor's scaling of gravity.
	return new CSceneNodeAnimatorCollisionResponse(SceneManager, World, Object, Radius, Gravity * 1000.0f,
	                                               Translation, SlidingSpeed);
}
} // namespace zov::scene
