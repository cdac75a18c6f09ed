#pragma once

// Emits particles from the vertices of a mesh (every vertex, or one chosen
// vertex per particle), along a direction or along the vertex normals.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class IMesh;

class CParticleMeshEmitter : public CParticleEmitterBase
{
public:
	// The mesh is not grabbed: the caller keeps it alive while the emitter runs.
	CParticleMeshEmitter(IMesh* mesh, bool useNormalDirection, const core::vector3df& direction,
	                     f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex,
	                     u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                     const video::SColor& minStartColor, const video::SColor& maxStartColor,
	                     u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	void setMesh(IMesh* mesh);
	void setUseNormalDirection(bool useNormalDirection) { UseNormalDirection = useNormalDirection; }
	void setNormalDirectionModifier(f32 modifier) { NormalDirectionModifier = modifier; }
	void setEveryMeshVertex(bool everyMeshVertex) { EveryMeshVertex = everyMeshVertex; }
	const IMesh* getMesh() const { return Mesh; }
	bool isUsingNormalDirection() const { return UseNormalDirection; }
	f32 getNormalDirectionModifier() const { return NormalDirectionModifier; }
	bool getEveryMeshVertex() const { return EveryMeshVertex; }
	bool getUseNormalDirection() const { return UseNormalDirection; }
	s32 getMBNumber() const { return MBNumber; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_MESH; }

	// The emission step shared with the animated-mesh emitter: count
	// iterations over the given mesh.
	static void emitFromMesh(CParticleEmitterBase& emitter, const IMesh* mesh, u32 recordedBufferCount,
	                         bool everyMeshVertex, s32 mbNumber, bool useNormalDirection, f32 modifier,
	                         const core::vector3df& direction, u32 now, u32 count);

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	friend class CParticleAnimatedMeshSceneNodeEmitter;
	IMesh* Mesh;
	u32 BufferCount = 0;
	bool UseNormalDirection;
	f32 NormalDirectionModifier;
	s32 MBNumber;
	bool EveryMeshVertex;
};
} // namespace zov::scene
