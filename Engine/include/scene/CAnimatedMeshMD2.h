#pragma once

// An MD2 model in memory: every key frame expanded to one vertex per triangle
// corner, and one buffer into which getMesh blends two key frames. Frame
// numbers count quarter key frames.
#include "core/aabbox3d.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/CMeshBuffer.h"
#include "scene/IAnimatedMeshMD2.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::scene
{
// Unit normals that MD2 vertices select by index.
extern const f32 Q2_VERTEX_NORMAL_TABLE[162][3];

// First key frame, last key frame and frames per second of each standard animation.
struct SMD2AnimationType
{
	s32 begin;
	s32 end;
	s32 fps;
};
extern const SMD2AnimationType MD2AnimationTypeList[EMAT_COUNT];

class CAnimatedMeshMD2 : public IAnimatedMeshMD2
{
public:
	// The largest frame record the loader accepts (2048 vertices).
	static constexpr s32 MaxFrameSize = 4 * 2048 + 128;
	// Three corners a triangle, each its own vertex, addressed by 16-bit indices.
	static constexpr s32 MaxTriangles = 21845;

	CAnimatedMeshMD2();
	~CAnimatedMeshMD2() override;

	u32 getMeshBufferCount() const override { return 1; }
	IMeshBuffer* getMeshBuffer(u32 nr) const override;
	IMeshBuffer* getMeshBuffer(const video::SMaterial& material) const override;
	const core::aabbox3df& getBoundingBox() const override { return InterpolationBuffer->getBoundingBox(); }
	void setBoundingBox(const core::aabbox3df& box) override { InterpolationBuffer->setBoundingBox(box); }
	void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue) override;

	u32 getFrameCount() const override { return FrameCount * 4; }
	IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1, s32 endFrameLoop = -1) override;
	E_ANIMATED_MESH_TYPE getMeshType() const override { return EAMT_MD2; }

	void getFrameLoop(EMD2_ANIMATION_TYPE type, s32& outBegin, s32& outEnd, s32& outFPS) const override;
	bool getFrameLoop(const c8* name, s32& outBegin, s32& outEnd, s32& outFPS) const override;
	s32 getAnimationCount() const override { return static_cast<s32>(FrameData.size()); }
	const c8* getAnimationName(s32 index) const override;

	// Reads a file into this empty mesh; false (with a log line) when it is no
	// usable MD2 model.
	bool loadFile(io::IReadFile* file);
	// The buffer's box from key frame 1 (0 when it is the only one), with the origin.
	void calculateBoundingBox();

private:
	struct SFrameData
	{
		core::stringc name;
		s32 begin;
		s32 end;
		s32 fps;
	};

	void updateInterpolationBuffer(s32 frame, s32 startFrame, s32 endFrame);

	SMeshBuffer* InterpolationBuffer;
	core::array<video::S3DVertex>* FrameList = nullptr;
	core::array<core::aabbox3df> BoxList;
	u32 FrameCount = 0;
	s32 TriangleCount = 0;
	core::array<SFrameData> FrameData;
};
} // namespace zov::scene
