#pragma once

// Scene node of one joint of a skinned mesh; it draws nothing. The skinned
// mesh writes its joints' animated transforms into bone nodes and reads them
// back.
#include "scene/ISceneNode.h"

namespace zov::scene
{
enum E_BONE_ANIMATION_MODE
{
	EBAM_AUTOMATIC = 0,
	EBAM_ANIMATED,
	EBAM_UNANIMATED,
	EBAM_COUNT
};

enum E_BONE_SKINNING_SPACE
{
	EBSS_LOCAL = 0,
	EBSS_GLOBAL,
	EBSS_COUNT
};

// Attribute literals of the animation modes, ended by a null entry.
extern const c8* const BoneAnimationModeNames[];

class IBoneSceneNode : public ISceneNode
{
public:
	IBoneSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id = -1) : ISceneNode(parent, mgr, id) {}

	virtual const c8* getBoneName() const = 0;
	virtual u32 getBoneIndex() const = 0;
	virtual bool setAnimationMode(E_BONE_ANIMATION_MODE mode) = 0;
	virtual E_BONE_ANIMATION_MODE getAnimationMode() const = 0;
	void render(void*) override {}
	virtual void setSkinningSpace(E_BONE_SKINNING_SPACE space) = 0;
	virtual E_BONE_SKINNING_SPACE getSkinningSpace() const = 0;
	// This node's absolute transform, then its children's, depth first.
	virtual void updateAbsolutePositionOfAllChildren() = 0;

	// Key hints the skinned mesh copies into and out of its joints.
	s32 positionHint = -1;
	s32 scaleHint = -1;
	s32 rotationHint = -1;
};
} // namespace zov::scene
