#pragma once

// Cycles a node's first texture through a list at a fixed time per frame,
// once (stopping on the last) or over and over.
#include "core/zovArray.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::video
{
class ITexture;
}

namespace zov::scene
{
class CSceneNodeAnimatorTexture : public ISceneNodeAnimator
{
public:
	// Grabs every texture of the list (null entries are kept, ungrabbed).
	CSceneNodeAnimatorTexture(const core::array<video::ITexture*>& textures, s32 timePerFrame, bool loop,
	                          u32 startTime);
	~CSceneNodeAnimatorTexture() override;

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void updateTime(u32) override {}
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	// Replaces the list with the named textures read; start and end stay.
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_TEXTURE; }
	ISceneNodeAnimator* createClone() override;

	const core::array<video::ITexture*>& getTextures() const { return Textures; }

private:
	void clearTextures();

	core::array<video::ITexture*> Textures;
	s32 TimePerFrame;
	u32 StartTime;
	u32 EndTime;
	bool Loop;
};
} // namespace zov::scene
