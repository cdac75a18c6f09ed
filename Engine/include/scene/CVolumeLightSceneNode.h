#pragma once

// A light cone of triangles in one mesh buffer: a foot in the node's XZ plane
// in the foot colour and, fanning out from its edges towards a virtual light
// point below it, slices that end in the tail colour. Rebuilt whenever a
// parameter changes; drawn in the transparent pass.
#include "scene/CMeshBuffer.h"
#include "scene/IVolumeLightSceneNode.h"

#include <unordered_map>
#include <vector>

namespace zov::scene
{
class CVolumeLightSceneNode : public IVolumeLightSceneNode
{
public:
	// Most slices per direction: the geometry then stays within 16-bit indices.
	static constexpr u32 MaxSlices = 4094;

	// Detached; the rotation is Euler radians.
	CVolumeLightSceneNode(s32 id, u32 subdivU, u32 subdivV, video::SColor foot, video::SColor tail,
	                      const core::vector3df& position = core::vector3df(0, 0, 0),
	                      const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                      const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	~CVolumeLightSceneNode() override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return LightBuffer->BoundingBox; }
	video::SMaterial* getMaterial(u32) override { return &LightBuffer->Material; }
	u32 getMaterialCount() const override { return 1; }
	// The cube's code, as the light has always answered.
	ESCENE_NODE_TYPE getType() const override { return ESNT_CUBE; }
	ISceneNode* clone() override;

	void setSubDivideU(u32 inU) override;
	void setSubDivideV(u32 inV) override;
	u32 getSubDivideU() const override { return SliceCountU; }
	u32 getSubDivideV() const override { return SliceCountV; }
	void setFootColour(video::SColor inColour) override;
	void setTailColour(video::SColor inColour) override;
	video::SColor getFootColour() const override { return FootColour; }
	video::SColor getTailColour() const override { return TailColour; }

	const SMeshBuffer* getBuffer() const { return LightBuffer; }
	f32 getSourceDistance() const { return SourceDistance; }
	const core::vector3df& getDimensions() const { return Dimensions; }

private:
	// Rebuilds the whole buffer from the parameters.
	void constructLight();
	// Appends the index of the last equal vertex, or of v appended.
	void addToBuffer(const video::S3DVertex& v);

	SMeshBuffer* LightBuffer;
	f32 SourceDistance = 8.0f;
	u32 SliceCountU;
	u32 SliceCountV;
	video::SColor FootColour;
	video::SColor TailColour;
	core::vector3df Dimensions = core::vector3df(1.0f, 1.2f, 1.0f);
	// Vertices that may merge share colour and texture coordinates exactly:
	// the search runs only over those, newest first.
	std::unordered_map<u64, std::vector<u16>> MergeCandidates;
};
} // namespace zov::scene
