#pragma once

// Emits particles from the vertices of the frame an animated mesh node shows.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class IAnimatedMesh;
class IAnimatedMeshSceneNode;

class CParticleAnimatedMeshSceneNodeEmitter : public CParticleEmitterBase
{
public:
	// Neither the node nor its mesh is grabbed.
	CParticleAnimatedMeshSceneNodeEmitter(IAnimatedMeshSceneNode* node, bool useNormalDirection,
	                                      const core::vector3df& direction, f32 normalDirectionModifier,
	                                      s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
	                                      u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                      const video::SColor& maxStartColor, u32 lifeTimeMin,
	                                      u32 lifeTimeMax, s32 maxAngleDegrees);

	void setAnimatedMeshSceneNode(IAnimatedMeshSceneNode* node);
	void setUseNormalDirection(bool useNormalDirection) { UseNormalDirection = useNormalDirection; }
	void setNormalDirectionModifier(f32 modifier) { NormalDirectionModifier = modifier; }
	void setEveryMeshVertex(bool everyMeshVertex) { EveryMeshVertex = everyMeshVertex; }
	const IAnimatedMeshSceneNode* getAnimatedMeshSceneNode() const { return Node; }
	bool isUsingNormalDirection() const { return UseNormalDirection; }
	f32 getNormalDirectionModifier() const { return NormalDirectionModifier; }
	bool getEveryMeshVertex() const { return EveryMeshVertex; }
	bool getUseNormalDirection() const { return UseNormalDirection; }
	s32 getMBNumber() const { return MBNumber; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_ANIMATED_MESH; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	IAnimatedMeshSceneNode* Node = nullptr;
	IAnimatedMesh* AnimatedMesh = nullptr;
	u32 BufferCount = 0;
	bool UseNormalDirection;
	f32 NormalDirectionModifier;
	s32 MBNumber;
	bool EveryMeshVertex;
};
} // namespace zov::scene
