#pragma once

// A mesh node whose vertex heights follow two travelling waves. It draws a
// private copy of its mesh; the mesh it was given keeps the heights at rest.
#include "scene/CMeshSceneNode.h"

namespace zov::scene
{
class CWaterSurfaceSceneNode : public CMeshSceneNode
{
public:
	// The manager only lends its mesh manipulator to copy the mesh; the node
	// is built detached and the caller attaches it. The rotation is in
	// Euler radians.
	CWaterSurfaceSceneNode(f32 waveHeight, f32 waveSpeed, f32 waveLength, IMesh* mesh, ISceneManager* mgr,
	                       s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                       const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                       const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	~CWaterSurfaceSceneNode() override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Moves the waves on to the engine time, then registers as a mesh node.
	void OnRegisterSceneNode() override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_WATER_SURFACE; }

	// The mesh at rest (null without a mesh).
	IMesh* getRestMesh() const { return OriginalMesh; }

private:
	void animateWaterSurface();
	// The held mesh becomes the rest mesh and a copy of it the drawn one.
	void makeCopy(ISceneManager* mgr);

	f32 WaveLength;
	f32 WaveSpeed;
	f32 WaveHeight;
	IMesh* OriginalMesh = nullptr;
};
} // namespace zov::scene
