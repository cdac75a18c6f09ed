/*
 * Creates the game's scene nodes for the scene manager, from a type code or a type name. The name
 * overload only translates the name and passes the code on, so parent choice and ownership are
 * settled in one place. InitSceneNodeFactory hands the factory to the manager.
 */
#include "3D/VKSceneNodeFactory.h"

#include "3D/VK2DSceneNode.h"
#include "3D/VKTextSceneNode.h"
#include "core/zovAssert.h"
#include "scene/ISceneManager.h"

#include <cstring>

using namespace zov;

scene::ISceneNode* VKSceneNodeFactory::addSceneNode(scene::ESCENE_NODE_TYPE type, scene::ISceneNode* parent)
{
	// With no parent given the node goes under the scene's root; parent stays null only if the
	// factory has no manager or that has no root.
	if (!parent && m_Manager)
		parent = m_Manager->getRootSceneNode();
	scene::ISceneNode* node = nullptr;
	if (type == VK2DSceneNode::SceneNodeType)
		node = new VK2DSceneNode(parent, m_Manager, -1, 100, 100);
	else if (type == VKTextSceneNode::SceneNodeType)
		node = new VKTextSceneNode(parent, m_Manager, -1);
	// The parent holds the node; without one the caller keeps the reference.
	if (node && parent)
		node->drop();
	return node;
}

scene::ISceneNode* VKSceneNodeFactory::addSceneNode(const c8* typeName, scene::ISceneNode* parent)
{
	// A null or unmatched name stays ESNT_UNKNOWN, for which the other overload creates nothing
	// and returns null.
	scene::ESCENE_NODE_TYPE type = scene::ESNT_UNKNOWN;
	if (typeName && std::strcmp(typeName, VK2DSceneNode::SceneNodeTypeName) == 0)
		type = VK2DSceneNode::SceneNodeType;
	else if (typeName && std::strcmp(typeName, VKTextSceneNode::SceneNodeTypeName) == 0)
		type = VKTextSceneNode::SceneNodeType;
	return addSceneNode(type, parent);
}

scene::ESCENE_NODE_TYPE VKSceneNodeFactory::getCreateableSceneNodeType(u32 idx) const
{
	return idx == 0 ? VK2DSceneNode::SceneNodeType : scene::ESNT_UNKNOWN;
}

const c8* VKSceneNodeFactory::getCreateableSceneNodeTypeName(u32 idx) const
{
	return idx == 0 ? VK2DSceneNode::SceneNodeTypeName : nullptr;
}

const c8* VKSceneNodeFactory::getCreateableSceneNodeTypeName(scene::ESCENE_NODE_TYPE type) const
{
	return type == VK2DSceneNode::SceneNodeType ? VK2DSceneNode::SceneNodeTypeName : nullptr;
}

void InitSceneNodeFactory(scene::ISceneManager* mgr)
{
	ZOV_ASSERT(mgr);
	ZOV_ASSERT(mgr->getRegisteredSceneNodeFactoryCount() < 2);
	VKSceneNodeFactory* factory = new VKSceneNodeFactory(mgr);
	mgr->registerSceneNodeFactory(factory);
	// Gives up the creation reference, leaving the manager as the owner.
	factory->drop();
}
