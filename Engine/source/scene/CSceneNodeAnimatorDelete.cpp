/*
 * Queues a node for deletion once its time has passed, unless the scene's ZOV_Editor parameter is
 * set.
 */
#include "scene/CSceneNodeAnimatorDelete.h"

#include "io/IAttributes.h"
#include "scene/ISceneManager.h"

namespace zov::scene
{
CSceneNodeAnimatorDelete::CSceneNodeAnimatorDelete(ISceneManager* manager, u32 deletionTime)
    : DeletionTime(deletionTime), SceneManager(manager)
{
}

void CSceneNodeAnimatorDelete::animateNode(ISceneNode* node, u32 timeMs)
{
	// The time must be exceeded: with 1000, the first step to act is at 1001 or later.
	if (!node || timeMs <= DeletionTime || !SceneManager)
		return;
	io::IAttributes* parameters = SceneManager->getParameters();
	if (parameters && parameters->getAttributeAsBool("ZOV_Editor"))
		return;
	SceneManager->addToDeletionQueue(node);
}

ISceneNodeAnimator* CSceneNodeAnimatorDelete::createClone()
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorDelete(SceneManager, DeletionTime);
}
} // namespace zov::scene
