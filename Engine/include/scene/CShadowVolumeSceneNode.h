#pragma once

// Casts a stencil shadow for its parent's mesh: for every shadow-casting light
// within two radii of the parent it extrudes the edges of the triangles facing
// away from the light into a volume (closed with caps for the depth-fail
// method) and hands the volumes to the driver in the shadow pass.
#include "scene/IShadowVolumeSceneNode.h"

#include <vector>

namespace zov::scene
{
class CShadowVolumeSceneNode : public IShadowVolumeSceneNode
{
public:
	// One volume: triangles as three positions each, in the caster's space.
	struct SShadowVolume
	{
		std::vector<core::vector3df> Positions;
		s32 Count = 0;
		s32 Capacity = 0;
	};

	// The mesh (may be null) is grabbed; culling is off.
	CShadowVolumeSceneNode(const IMesh* shadowMesh, ISceneNode* parent, ISceneManager* mgr, s32 id,
	                       bool zfailmethod = true, f32 infinity = 10000.0f);
	~CShadowVolumeSceneNode() override;

	void setShadowMesh(const IMesh* mesh) override;
	void updateShadowVolumes() override;

	void OnRegisterSceneNode() override;
	// Draws the volumes under the parent's absolute transformation.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return NodeBox; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_SHADOW_VOLUME; }

	s32 getVolumeCount() const { return VolumesUsed; }
	const SShadowVolume& getVolume(s32 i) const { return Volumes[static_cast<std::size_t>(i)]; }

private:
	void createShadowVolume(const core::vector3df& light);
	void createZPassVolume(s32 faceCount, s32& edgeCount, const core::vector3df& light, SShadowVolume& volume,
	                       bool caps);

	core::aabbox3df NodeBox = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	std::vector<SShadowVolume> Volumes;
	s32 VolumesUsed = 0;
	std::vector<core::vector3df> MeshPositions;
	s32 PositionCount = 0;
	// 32-bit: the combined buffers may hold more than 65536 positions.
	std::vector<u32> MeshIndices;
	s32 IndexCount = 0;
	std::vector<u32> EdgeList;
	const IMesh* CasterMesh = nullptr;
	bool DepthFailMode;
	f32 ExtrusionDistance;
	// A mesh with indices past its vertices is reported once.
	bool ReportedBadIndices = false;
};
} // namespace zov::scene
