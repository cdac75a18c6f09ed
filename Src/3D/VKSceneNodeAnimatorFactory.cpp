#include "3D/VKSceneNodeAnimatorFactory.h"

#include "3D/VKSceneNodeAnimatorUV.h"
#include "core/zovAssert.h"
#include "os/Timer.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNode.h"

using namespace zov;

scene::ISceneNodeAnimator*
VKSceneNodeAnimatorFactory::createSceneNodeAnimator(scene::ESCENE_NODE_ANIMATOR_TYPE type,
                                                    scene::ISceneNode* target)
{
	if (static_cast<u32>(type) != EVKSNAT_UV)
		return nullptr;
	scene::ISceneNodeAnimator* animator = new VKSceneNodeAnimatorUV(os::Timer::getTime());
	if (target)
		target->addAnimator(animator);
	return animator;
}

// Scene files ask every factory by name: an animator name no factory knows is
// bad input, not a broken contract.
scene::ISceneNodeAnimator* VKSceneNodeAnimatorFactory::createSceneNodeAnimator(const c8*, scene::ISceneNode*)
{
	return nullptr;
}

scene::ESCENE_NODE_ANIMATOR_TYPE VKSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorType(u32 idx) const
{
	return static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(idx < EVKSNAT_COUNT ? idx : scene::ESNAT_UNKNOWN);
}

const c8* VKSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorTypeName(u32 idx) const
{
	// The manager asks every factory for the names of the engine's types too
	// (writing a scene file): those are not this factory's to name.
	return idx == EVKSNAT_UV ? "UV" : nullptr;
}

const c8* VKSceneNodeAnimatorFactory::getCreateableSceneNodeAnimatorTypeName(
    scene::ESCENE_NODE_ANIMATOR_TYPE type) const
{
	return getCreateableSceneNodeAnimatorTypeName(static_cast<u32>(type));
}

void InitSceneNodeAnimatorFactory(scene::ISceneManager* mgr)
{
	ZOV_ASSERT(mgr);
	ZOV_ASSERT(mgr->getRegisteredSceneNodeAnimatorFactoryCount() < 2);
	VKSceneNodeAnimatorFactory* factory = new VKSceneNodeAnimatorFactory();
	mgr->registerSceneNodeAnimatorFactory(factory);
	factory->drop();
}
