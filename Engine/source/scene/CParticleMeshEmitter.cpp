/*
 * Emits particles from a mesh by handing it to the shared vertex emitter base. The constructor
 * goes through setMesh, so pointer and buffer count are set together, and emitBatch passes on
 * whichever mesh is current.
 */
#include "scene/CParticleMeshEmitter.h"

#include "scene/IMesh.h"

namespace zov::scene
{
CParticleMeshEmitter::CParticleMeshEmitter(IMesh* mesh, bool useNormalDirection,
                                           const core::vector3df& direction, f32 normalDirectionModifier,
                                           s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
                                           u32 maxParticlesPerSecond, const video::SColor& minStartColor,
                                           const video::SColor& maxStartColor, u32 lifeTimeMin,
                                           u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleVertexEmitterBase(useNormalDirection, direction, normalDirectionModifier, mbNumber,
                                 everyMeshVertex, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                                 maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees)
{
	setMesh(mesh);
}

void CParticleMeshEmitter::setMesh(IMesh* mesh)
{
	Mesh = mesh;
	// The count is read once, here, and a null mesh gives 0. Assigning Mesh without this line
	// would keep the count of the former mesh.
	BufferCount = mesh ? mesh->getMeshBufferCount() : 0;
}

void CParticleMeshEmitter::emitBatch(u32 now, u32 count)
{
	emitFromMesh(Mesh, now, count);
}
} // namespace zov::scene
