#pragma once

// Emits particles from the vertices of a mesh (every vertex, or one chosen
// vertex per particle), along a direction or along the vertex normals.
#include "scene/CParticleVertexEmitterBase.h"

namespace zov::scene
{
class IMesh;

class CParticleMeshEmitter : public CParticleVertexEmitterBase
{
public:
	// The mesh is not grabbed: the caller keeps it alive while the emitter runs.
	CParticleMeshEmitter(IMesh* mesh, bool useNormalDirection, const core::vector3df& direction,
	                     f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex,
	                     u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                     const video::SColor& minStartColor, const video::SColor& maxStartColor,
	                     u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	void setMesh(IMesh* mesh);
	const IMesh* getMesh() const { return Mesh; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_MESH; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	IMesh* Mesh = nullptr;
};
} // namespace zov::scene
