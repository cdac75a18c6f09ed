#pragma once

// A camera that follows a target node: before it builds its view and again
// when it loads it into the driver, it looks at the target's current position
// and turns itself (and so its children) to face it.
#include "scene/CCameraSceneNode.h"

namespace zov::scene
{
class CCameraTargetTrackerSceneNode : public CCameraSceneNode
{
public:
	// Looks at (0, 0, 100) until it has aimed; the target (may be null) is grabbed.
	CCameraTargetTrackerSceneNode(s32 id, const core::vector3df& position, ISceneNode* target);
	~CCameraTargetTrackerSceneNode() override;

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_CAMERA_TARGET_TRACKER; }
	const ISceneNode* getTargetNode() const override { return TargetNode; }
	ISceneNode* getTargetNode() override { return TargetNode; }

private:
	// Target point and rotation from the target node's absolute position.
	void aimAtTarget();

	ISceneNode* TargetNode;
};
} // namespace zov::scene
