#pragma once

// The bone node the skinned mesh creates for each joint.
#include "scene/IBoneSceneNode.h"

namespace zov::scene
{
class CBoneSceneNode : public IBoneSceneNode
{
public:
	CBoneSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id = -1, u32 boneIndex = 0,
	               const c8* boneName = nullptr);

	const c8* getBoneName() const override { return getName(); }
	u32 getBoneIndex() const override { return BoneIndex; }
	bool setAnimationMode(E_BONE_ANIMATION_MODE mode) override
	{
		AnimationMode = mode;
		return true;
	}
	E_BONE_ANIMATION_MODE getAnimationMode() const override { return AnimationMode; }
	void setSkinningSpace(E_BONE_SKINNING_SPACE space) override { SkinningSpace = space; }
	E_BONE_SKINNING_SPACE getSkinningSpace() const override { return SkinningSpace; }
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	// Animators and children only: the absolute transform is brought up to
	// date by updateAbsolutePositionOfAllChildren once the joints are written.
	void OnAnimate(u32 timeMs) override;
	void updateAbsolutePositionOfAllChildren() override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	u32 BoneIndex;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	E_BONE_ANIMATION_MODE AnimationMode = EBAM_AUTOMATIC;
	E_BONE_SKINNING_SPACE SkinningSpace = EBSS_LOCAL;
};
} // namespace zov::scene
