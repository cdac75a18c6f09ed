/*
 * Picks mesh vertices as birth points for particles and hands each position to addParticle with
 * the time and a start velocity. The settings stored by the constructor choose between covering
 * the whole mesh and drawing one random vertex per pass. They also choose between the vertex
 * normal and the fixed Direction as velocity.
 */
#include "scene/CParticleVertexEmitterBase.h"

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
	// The modifier divides, so a larger one gives slower particles: 4 leaves a quarter of the
	// normal.
	return normal * (1.0f / modifier);
}
} // namespace

CParticleVertexEmitterBase::CParticleVertexEmitterBase(
    bool useNormalDirection, const core::vector3df& direction, f32 normalDirectionModifier, s32 mbNumber,
    bool everyMeshVertex, u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
    const video::SColor& minStartColor, const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
    s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      UseNormalDirection(useNormalDirection), NormalDirectionModifier(normalDirectionModifier),
      MBNumber(mbNumber), EveryMeshVertex(everyMeshVertex)
{
}

void CParticleVertexEmitterBase::emitFromMesh(const IMesh* mesh, u32 now, u32 count)
{
	if (!mesh)
		return;
	const u32 bufferCount = mesh->getMeshBufferCount();
	auto velocityAt = [&](const IMeshBuffer* mb, u32 k)
	{ return UseNormalDirection ? normalVelocity(mb->getNormal(k), NormalDirectionModifier) : Direction; };
	for (u32 i = 0; i < count; ++i)
	{
		// Here count multiplies the whole mesh: 24 vertices and a count of 3 add 72 particles.
		if (EveryMeshVertex)
		{
			for (u32 j = 0; j < bufferCount; ++j)
			{
				const IMeshBuffer* mb = mesh->getMeshBuffer(j);
				if (!mb)
					continue;
				for (u32 k = 0; k < mb->getVertexCount(); ++k)
					addParticle(now, mb->getPosition(k), velocityAt(mb, k));
			}
			continue;
		}
		s32 randomMB = MBNumber;
		if (MBNumber < 0)
		{
			// No recorded buffer to choose from: nothing to emit from.
			if (BufferCount == 0)
				continue;
			// BufferCount is a member, not the count of the mesh passed in, so the drawn number is
			// still checked below.
			randomMB = static_cast<s32>(static_cast<u32>(os::Randomizer::rand()) % BufferCount);
		}
		// A buffer number past the mesh's buffers names no vertices.
		if (static_cast<u32>(randomMB) >= bufferCount)
			continue;
		const IMeshBuffer* mb = mesh->getMeshBuffer(static_cast<u32>(randomMB));
		const u32 vertexCount = mb ? mb->getVertexCount() : 0;
		// An empty buffer must be left out here, as the remainder below would divide by zero.
		if (!vertexCount)
			continue;
		const u32 vertexNumber = static_cast<u32>(os::Randomizer::rand()) % vertexCount;
		addParticle(now, mb->getPosition(vertexNumber), velocityAt(mb, vertexNumber));
	}
}
} // namespace zov::scene
