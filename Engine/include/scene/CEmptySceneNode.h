#pragma once

// A node that draws nothing and only groups its children.
#include "scene/ISceneNode.h"

namespace zov::scene
{
class CEmptySceneNode : public ISceneNode
{
public:
	explicit CEmptySceneNode(s32 id = -1);
	// Attached form: the parent adds the node as a child.
	CEmptySceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id);

	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_EMPTY; }

	using ISceneNode::clone;
	// A copy under newParent (default: this node's parent), owned by that parent
	// when there is one, else by the caller.
	virtual ISceneNode* clone(ISceneNode* newParent, ISceneManager* newManager);

private:
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
};
} // namespace zov::scene
