/*
 * The inherited emitt paces the work and hands emitBatch a particle count. This class only
 * supplies the source, a scene node and its animated mesh, while the vertex base class holds the
 * choice of vertices and velocities.
 */
#pragma once

// Emits particles from the vertices of the frame an animated mesh node shows.
#include "scene/CParticleVertexEmitterBase.h"

namespace zov::scene
{
class IAnimatedMesh;
class IAnimatedMeshSceneNode;

class CParticleAnimatedMeshSceneNodeEmitter : public CParticleVertexEmitterBase
{
public:
	// Neither the node nor its mesh is grabbed.
	CParticleAnimatedMeshSceneNodeEmitter(IAnimatedMeshSceneNode* node, bool useNormalDirection,
	                                      const core::vector3df& direction, f32 normalDirectionModifier,
	                                      s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
	                                      u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                      const video::SColor& maxStartColor, u32 lifeTimeMin,
	                                      u32 lifeTimeMax, s32 maxAngleDegrees);

	// A change of node has to come through here, because the base draws its random buffer among
	// the BufferCount recorded when the mesh was set.
	void setAnimatedMeshSceneNode(IAnimatedMeshSceneNode* node);
	const IAnimatedMeshSceneNode* getAnimatedMeshSceneNode() const { return Node; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_ANIMATED_MESH; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	// Must stay alive while the emitter uses it, or be replaced first.
	IAnimatedMeshSceneNode* Node = nullptr;
	IAnimatedMesh* AnimatedMesh = nullptr;
};
} // namespace zov::scene
