#include "scene/CParticleMeshEmitter.h"

#include "os/Randomizer.h"
#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"

namespace zov::scene
{
namespace
{
// A modifier of 0 would divide by zero: the normal is then taken as it is.
core::vector3df normalVelocity(const core::vector3df& normal, f32 modifier)
{
	if (modifier == 0.f)
		return normal;
	return normal * (1.0f / modifier);
}
} // namespace

CParticleMeshEmitter::CParticleMeshEmitter(IMesh* mesh, bool useNormalDirection,
                                           const core::vector3df& direction, f32 normalDirectionModifier,
                                           s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
                                           u32 maxParticlesPerSecond, const video::SColor& minStartColor,
                                           const video::SColor& maxStartColor, u32 lifeTimeMin,
                                           u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      Mesh(nullptr), UseNormalDirection(useNormalDirection), NormalDirectionModifier(normalDirectionModifier),
      MBNumber(mbNumber), EveryMeshVertex(everyMeshVertex)
{
	setMesh(mesh);
}

void CParticleMeshEmitter::setMesh(IMesh* mesh)
{
	Mesh = mesh;
	BufferCount = mesh ? mesh->getMeshBufferCount() : 0;
}

void CParticleMeshEmitter::emitBatch(u32 now, u32 count)
{
	emitFromMesh(*this, Mesh, BufferCount, EveryMeshVertex, MBNumber, UseNormalDirection,
	             NormalDirectionModifier, Direction, now, count);
}

void CParticleMeshEmitter::emitFromMesh(CParticleEmitterBase& emitter, const IMesh* mesh,
                                        u32 recordedBufferCount, bool everyMeshVertex, s32 mbNumber,
                                        bool useNormalDirection, f32 modifier,
                                        const core::vector3df& direction, u32 now, u32 count)
{
	if (!mesh)
		return;
	const u32 bufferCount = mesh->getMeshBufferCount();
	for (u32 i = 0; i < count; ++i)
	{
		if (everyMeshVertex)
		{
			for (u32 j = 0; j < bufferCount; ++j)
			{
				const IMeshBuffer* mb = mesh->getMeshBuffer(j);
				if (!mb)
					continue;
				for (u32 k = 0; k < mb->getVertexCount(); ++k)
				{
					const core::vector3df vel =
					    useNormalDirection ? normalVelocity(mb->getNormal(k), modifier) : direction;
					emitter.addParticle(now, mb->getPosition(k), vel);
				}
			}
			continue;
		}
		s32 randomMB = mbNumber;
		if (mbNumber < 0)
		{
			// No recorded buffer to choose from: nothing to emit from.
			if (recordedBufferCount == 0)
				continue;
			randomMB = static_cast<s32>(static_cast<u32>(os::Randomizer::rand()) % recordedBufferCount);
		}
		// A buffer number past the mesh's buffers names no vertices.
		if (static_cast<u32>(randomMB) >= bufferCount)
			continue;
		const IMeshBuffer* mb = mesh->getMeshBuffer(static_cast<u32>(randomMB));
		const u32 vertexCount = mb ? mb->getVertexCount() : 0;
		if (!vertexCount)
			continue;
		const u32 vertexNumber = static_cast<u32>(os::Randomizer::rand()) % vertexCount;
		const core::vector3df vel =
		    useNormalDirection ? normalVelocity(mb->getNormal(vertexNumber), modifier) : direction;
		emitter.addParticle(now, mb->getPosition(vertexNumber), vel);
	}
}
} // namespace zov::scene
