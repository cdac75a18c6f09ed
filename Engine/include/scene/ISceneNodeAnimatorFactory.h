#pragma once

// Creates node animators by type or type name and adds them to a target node;
// the caller owns one reference on the answer.
#include "IReferenceCounted.h"
#include "scene/ESceneNodeAnimatorTypes.h"

namespace zov::scene
{
class ISceneNode;
class ISceneNodeAnimator;

class ISceneNodeAnimatorFactory : public virtual IReferenceCounted
{
public:
	~ISceneNodeAnimatorFactory() override = default;

	virtual ISceneNodeAnimator* createSceneNodeAnimator(ESCENE_NODE_ANIMATOR_TYPE type,
	                                                    ISceneNode* target) = 0;
	virtual ISceneNodeAnimator* createSceneNodeAnimator(const c8* typeName, ISceneNode* target) = 0;
	virtual u32 getCreatableSceneNodeAnimatorTypeCount() const = 0;
	virtual ESCENE_NODE_ANIMATOR_TYPE getCreateableSceneNodeAnimatorType(u32 idx) const = 0;
	// Null when unknown.
	virtual const c8* getCreateableSceneNodeAnimatorTypeName(u32 idx) const = 0;
	virtual const c8* getCreateableSceneNodeAnimatorTypeName(ESCENE_NODE_ANIMATOR_TYPE type) const = 0;
};
} // namespace zov::scene
