#pragma once

// The game's scene node factory: creates its 2D quad node and its batched
// quad layer node by type code or type name (only the quad node is listed).
#include "scene/ISceneNodeFactory.h"

namespace zov::scene
{
class ISceneManager;
} // namespace zov::scene

class VKSceneNodeFactory : public zov::scene::ISceneNodeFactory
{
public:
	// The manager is not grabbed: it owns its factories.
	explicit VKSceneNodeFactory(zov::scene::ISceneManager* mgr) : m_Manager(mgr) {}

	zov::scene::ISceneNode* addSceneNode(zov::scene::ESCENE_NODE_TYPE type,
	                                     zov::scene::ISceneNode* parent = nullptr) override;
	zov::scene::ISceneNode* addSceneNode(const zov::c8* typeName,
	                                     zov::scene::ISceneNode* parent = nullptr) override;
	zov::u32 getCreatableSceneNodeTypeCount() const override { return 1; }
	zov::scene::ESCENE_NODE_TYPE getCreateableSceneNodeType(zov::u32 idx) const override;
	const zov::c8* getCreateableSceneNodeTypeName(zov::u32 idx) const override;
	const zov::c8* getCreateableSceneNodeTypeName(zov::scene::ESCENE_NODE_TYPE type) const override;

private:
	zov::scene::ISceneManager* m_Manager;
};

// Registers the game's node factory with a manager that has at most the
// engine's default one.
void InitSceneNodeFactory(zov::scene::ISceneManager* mgr);
