#pragma once

// Creates scene nodes by type code or type name, for scene files and for the
// manager's addSceneNode. The new node belongs to the tree under its parent.
#include "IReferenceCounted.h"
#include "scene/ESceneNodeTypes.h"

namespace zov::scene
{
class ISceneNode;

class ISceneNodeFactory : public virtual IReferenceCounted
{
public:
	~ISceneNodeFactory() override = default;

	// The new node or null; a null parent means the root.
	virtual ISceneNode* addSceneNode(ESCENE_NODE_TYPE type, ISceneNode* parent = nullptr) = 0;
	virtual ISceneNode* addSceneNode(const c8* typeName, ISceneNode* parent = nullptr) = 0;
	virtual u32 getCreatableSceneNodeTypeCount() const = 0;
	virtual ESCENE_NODE_TYPE getCreateableSceneNodeType(u32 idx) const = 0;
	// Null when unknown.
	virtual const c8* getCreateableSceneNodeTypeName(u32 idx) const = 0;
	virtual const c8* getCreateableSceneNodeTypeName(ESCENE_NODE_TYPE type) const = 0;
};
} // namespace zov::scene
