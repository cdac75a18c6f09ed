#pragma once

// Told when an animated mesh node that does not loop reaches the end of its
// frame range (on every update while it stays there).
#include "IReferenceCounted.h"

namespace zov::scene
{
class IAnimatedMeshSceneNode;

class IAnimationEndCallBack : public virtual IReferenceCounted
{
public:
	virtual void OnAnimationEnd(IAnimatedMeshSceneNode* node) = 0;
};
} // namespace zov::scene
