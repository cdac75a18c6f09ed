#pragma once

// Creates the engine's own node types by type code or exact type name, with
// default arguments, through the scene manager's node-adding operations.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/ISceneNodeFactory.h"

namespace zov::scene
{
class ISceneManager;

class CDefaultSceneNodeFactory : public ISceneNodeFactory
{
public:
	// The manager is not grabbed: it owns the factory.
	explicit CDefaultSceneNodeFactory(ISceneManager* mgr);
	~CDefaultSceneNodeFactory() override = default;

	ISceneNode* addSceneNode(ESCENE_NODE_TYPE type, ISceneNode* parent = nullptr) override;
	ISceneNode* addSceneNode(const c8* typeName, ISceneNode* parent = nullptr) override;
	u32 getCreatableSceneNodeTypeCount() const override { return SupportedSceneNodeTypes.size(); }
	// ESNT_UNKNOWN out of range.
	ESCENE_NODE_TYPE getCreateableSceneNodeType(u32 idx) const override;
	const c8* getCreateableSceneNodeTypeName(u32 idx) const override;
	const c8* getCreateableSceneNodeTypeName(ESCENE_NODE_TYPE type) const override;

private:
	struct SSceneNodeTypePair
	{
		ESCENE_NODE_TYPE Type = ESNT_UNKNOWN;
		core::stringc TypeName;
	};

	ESCENE_NODE_TYPE getTypeFromName(const c8* name) const;

	core::array<SSceneNodeTypePair> SupportedSceneNodeTypes;
	ISceneManager* Manager;
};
} // namespace zov::scene
