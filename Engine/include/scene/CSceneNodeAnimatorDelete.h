#pragma once

// Queues its node for deletion once a given engine time has passed, unless
// the scene is open in an editor.
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class ISceneManager;

class CSceneNodeAnimatorDelete : public ISceneNodeAnimator
{
public:
	// The manager is not grabbed: it outlives its nodes' animators.
	CSceneNodeAnimatorDelete(ISceneManager* manager, u32 deletionTime);

	void animateNode(ISceneNode* node, u32 timeMs) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_DELETION; }
	ISceneNodeAnimator* createClone() override;

private:
	u32 DeletionTime;
	ISceneManager* SceneManager;
};
} // namespace zov::scene
