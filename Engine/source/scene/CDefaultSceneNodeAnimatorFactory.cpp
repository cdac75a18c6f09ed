/*
 * Creates scene node animators with fixed default settings, chosen by type or by name, and
 * attaches them to a target node. A name is turned into a type through a table whose positions
 * equal the enum values, and both routes end in the switch of the type overload. Most kinds come
 * from the scene manager, while the two camera animators are constructed here with the cursor
 * control that the factory holds.
 */
#include "scene/CDefaultSceneNodeAnimatorFactory.h"

#include "core/zovArray.h"
#include "gui/ICursorControl.h"
#include "scene/CSceneNodeAnimatorCameraFPS.h"
#include "scene/CSceneNodeAnimatorCameraMaya.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNode.h"
#include "scene/ISceneNodeAnimator.h"

#include <cstring>

namespace zov::scene
{
// A name's position is its enum value: "rotation" at index 3 is cast straight to type 3, so the
// order here and in the enum must change together. The closing null ends the search loop.
const c8* const SceneNodeAnimatorTypeNames[] = {"flyCircle",  "flyStraight", "followSpline",      "rotation",
                                                "texture",    "deletion",    "collisionResponse", "cameraFPS",
                                                "cameraMaya", nullptr};

// The cursor control is reference counted and may be null. The manager is kept as a plain pointer
// without a grab, so it has to stay alive while the factory creates animators.
CDefaultSceneNodeAnimatorFactory::CDefaultSceneNodeAnimatorFactory(ISceneManager* mgr,
                                                                   gui::ICursorControl* cursorControl)
    : Manager(mgr), CursorControl(cursorControl)
{
	if (CursorControl)
		CursorControl->grab();
}

CDefaultSceneNodeAnimatorFactory::~CDefaultSceneNodeAnimatorFactory()
{
	if (CursorControl)
		CursorControl->drop();
}

// Gives null for a type the switch does not list. With a null target the animator is still created
// but attached to nothing. No reference is dropped here, so the one that came with the animator
// passes to the caller.
ISceneNodeAnimator* CDefaultSceneNodeAnimatorFactory::createSceneNodeAnimator(ESCENE_NODE_ANIMATOR_TYPE type,
                                                                              ISceneNode* target)
{
	ISceneNodeAnimator* animator = nullptr;
	switch (type)
	{
	case ESNAT_FLY_CIRCLE:
		animator = Manager->createFlyCircleAnimator(core::vector3df(0, 0, 0), 10.f, 0.001f,
		                                            core::vector3df(0, 1, 0));
		break;
	case ESNAT_FLY_STRAIGHT:
		animator = Manager->createFlyStraightAnimator(core::vector3df(0, 0, 0),
		                                              core::vector3df(100, 100, 100), 10000, true);
		break;
	case ESNAT_FOLLOW_SPLINE:
	{
		// The braces of this case confine the array. Without them the later labels would jump past
		// its initialisation, which C++ rejects.
		core::array<core::vector3df> points;
		points.push_back(core::vector3df(0, 0, 0));
		points.push_back(core::vector3df(10, 5, 10));
		animator = Manager->createFollowSplineAnimator(0, points, 1.f, 0.5f);
		break;
	}
	case ESNAT_ROTATION:
		animator = Manager->createRotationAnimator(core::vector3df(0.3f, 0, 0));
		break;
	case ESNAT_TEXTURE:
	{
		const core::array<video::ITexture*> textures;
		animator = Manager->createTextureAnimator(textures, 250, true);
		break;
	}
	case ESNAT_DELETION:
		animator = Manager->createDeleteAnimator(5000);
		break;
	case ESNAT_COLLISION_RESPONSE:
		// The target is used twice for this kind: as an argument here and as the node the animator
		// is attached to below.
		animator = Manager->createCollisionResponseAnimator(nullptr, target, core::vector3df(30, 60, 30),
		                                                    core::vector3df(0, -100, 0),
		                                                    core::vector3df(0, 0, 0), 0.0005f);
		break;
	case ESNAT_CAMERA_FPS:
		animator = new (EMH_DEFAULT)
		    CSceneNodeAnimatorCameraFPS(CursorControl, 100.0f, 500.0f, 0.0f, nullptr, 0, false);
		break;
	case ESNAT_CAMERA_MAYA:
		animator = new (EMH_DEFAULT) CSceneNodeAnimatorCameraMaya(CursorControl, -1500.0f, 200.0f, 1500.0f);
		break;
	default:
		break;
	}

	if (animator && target)
		target->addAnimator(animator);
	return animator;
}

ISceneNodeAnimator* CDefaultSceneNodeAnimatorFactory::createSceneNodeAnimator(const c8* typeName,
                                                                              ISceneNode* target)
{
	// A null or unmatched name leaves ESNAT_UNKNOWN, which reaches the default branch and yields
	// null.
	u32 type = ESNAT_UNKNOWN;
	if (typeName)
		for (u32 i = 0; SceneNodeAnimatorTypeNames[i]; ++i)
			if (std::strcmp(typeName, SceneNodeAnimatorTypeNames[i]) == 0)
			{
				type = i;
				break;
			}
	return createSceneNodeAnimator(static_cast<ESCENE_NODE_ANIMATOR_TYPE>(type), target);
}

ESCENE_NODE_ANIMATOR_TYPE CDefaultSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorType(u32 idx) const
{
	return idx < ESNAT_COUNT ? static_cast<ESCENE_NODE_ANIMATOR_TYPE>(idx) : ESNAT_UNKNOWN;
}

const c8* CDefaultSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorTypeName(u32 idx) const
{
	return idx < ESNAT_COUNT ? SceneNodeAnimatorTypeNames[idx] : nullptr;
}

const c8*
CDefaultSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorTypeName(ESCENE_NODE_ANIMATOR_TYPE type) const
{
	// The unsigned cast turns a negative value into a large one, so one comparison guards both
	// ends of the table.
	return static_cast<u32>(type) < ESNAT_COUNT ? SceneNodeAnimatorTypeNames[type] : nullptr;
}
} // namespace zov::scene
