/*
 * Places new particles around Center: each starts at a random offset, bounded through Radius and
 * equal on all three axes, and is then turned about the centre in three planes before addParticle
 * takes it with the common Direction.
 */
#include "scene/CParticleSphereEmitter.h"

#include "os/Randomizer.h"

namespace zov::scene
{
CParticleSphereEmitter::CParticleSphereEmitter(const core::vector3df& center, f32 radius,
                                               const core::vector3df& direction, u32 minParticlesPerSecond,
                                               u32 maxParticlesPerSecond, const video::SColor& minStartColor,
                                               const video::SColor& maxStartColor, u32 lifeTimeMin,
                                               u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      Center(center), Radius(radius)
{
}

void CParticleSphereEmitter::emitBatch(u32 now, u32 count)
{
	for (u32 i = 0; i < count; ++i)
	{
		// Drawn in thousandths: Radius 2 asks drawWithin for 2000, and 0.001 scales the result
		// back, which keeps fractions of a unit.
		const f32 distance = drawWithin(Radius * 1000.0f) * 0.001f;
		core::vector3df pos = Center + core::vector3df(distance, distance, distance);
		// Each plane draws its own angle in whole degrees.
		turnXY(pos, Center, static_cast<f64>(os::Randomizer::rand() % 360));
		turnYZ(pos, Center, static_cast<f64>(os::Randomizer::rand() % 360));
		turnXZ(pos, Center, static_cast<f64>(os::Randomizer::rand() % 360));
		addParticle(now, pos, Direction);
	}
}
} // namespace zov::scene
