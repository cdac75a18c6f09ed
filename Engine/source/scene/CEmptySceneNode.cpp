/*
 * Node that draws nothing itself and can be cloned into another parent or scene manager.
 */
#include "scene/CEmptySceneNode.h"

namespace zov::scene
{
CEmptySceneNode::CEmptySceneNode(s32 id) : ISceneNode(id) {}

CEmptySceneNode::CEmptySceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id) : ISceneNode(parent, mgr, id)
{
}

void CEmptySceneNode::render(void*) {}

ISceneNode* CEmptySceneNode::clone(ISceneNode* newParent, ISceneManager* newManager)
{
	if (!newParent)
		newParent = Parent;
	if (!newManager)
		newManager = SceneManager;

	CEmptySceneNode* copy = new (EMH_DEFAULT) CEmptySceneNode(newParent, newManager, ID);
	copy->setAutomaticCulling(EAC_OFF);
	copy->cloneMembers(this);
	// Copying members clears the manager; the copy lives in newManager's tree.
	copy->setSceneManager(newManager);
	copy->Box = Box;
	// The parent now keeps the copy alive, so the creation reference goes. Without a parent it
	// stays with the caller.
	if (newParent)
		copy->drop();
	return copy;
}
} // namespace zov::scene
