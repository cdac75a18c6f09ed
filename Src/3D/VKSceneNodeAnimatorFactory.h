#pragma once

// The game's animator factory: creates the texture-scrolling animator by type.
#include "scene/ISceneNodeAnimatorFactory.h"

namespace zov::scene
{
class ISceneManager;
} // namespace zov::scene

// The game's animator types follow the engine's (10 is the engine's unknown type).
enum VK_SCENE_NODE_ANIMATOR_TYPE : zov::u32
{
	EVKSNAT_UV = 11,
	EVKSNAT_COUNT
};

class VKSceneNodeAnimatorFactory : public zov::scene::ISceneNodeAnimatorFactory
{
public:
	// The new animator keeps its creation reference for the caller.
	zov::scene::ISceneNodeAnimator* createSceneNodeAnimator(zov::scene::ESCENE_NODE_ANIMATOR_TYPE type,
	                                                        zov::scene::ISceneNode* target) override;
	// Not supported: null.
	zov::scene::ISceneNodeAnimator* createSceneNodeAnimator(const zov::c8* typeName,
	                                                        zov::scene::ISceneNode* target) override;
	zov::u32 getCreatableSceneNodeAnimatorTypeCount() const override { return EVKSNAT_COUNT; }
	zov::scene::ESCENE_NODE_ANIMATOR_TYPE getCreateableSceneNodeAnimatorType(zov::u32 idx) const override;
	const zov::c8* getCreateableSceneNodeAnimatorTypeName(zov::u32 idx) const override;
	const zov::c8*
	getCreateableSceneNodeAnimatorTypeName(zov::scene::ESCENE_NODE_ANIMATOR_TYPE type) const override;
};

// Registers the game's animator factory with a manager that has at most the
// engine's default one.
void InitSceneNodeAnimatorFactory(zov::scene::ISceneManager* mgr);
