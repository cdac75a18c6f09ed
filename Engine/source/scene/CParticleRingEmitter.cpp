/*
 * Places new particles around a centre in the XZ plane, at the centre's own height. Each one gets
 * a random offset of either sign, bounded through half the ring thickness, then a random turn
 * about Center, and goes to addParticle with the common Direction.
 */
#include "scene/CParticleRingEmitter.h"

#include "os/Randomizer.h"

namespace zov::scene
{
CParticleRingEmitter::CParticleRingEmitter(const core::vector3df& center, f32 radius, f32 ringThickness,
                                           const core::vector3df& direction, u32 minParticlesPerSecond,
                                           u32 maxParticlesPerSecond, const video::SColor& minStartColor,
                                           const video::SColor& maxStartColor, u32 lifeTimeMin,
                                           u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      Center(center), Radius(radius), RingThickness(ringThickness)
{
}

void CParticleRingEmitter::emitBatch(u32 now, u32 count)
{
	for (u32 i = 0; i < count; ++i)
	{
		// Drawn in thousandths: a thickness of 4 asks drawWithin for 2000, and 0.001 scales the
		// result back.
		f32 distance = drawWithin(RingThickness * 0.5f * 1000.0f) * 0.001f;
		if (os::Randomizer::rand() % 2)
			distance = -distance;
		core::vector3df pos(Center.X + Radius + distance, Center.Y, Center.Z + Radius + distance);
		// Covers the full turn in steps of a tenth of a degree.
		turnXZ(pos, Center, static_cast<f64>(static_cast<f32>(os::Randomizer::rand() % 3600) * 0.1f));
		addParticle(now, pos, Direction);
	}
}
} // namespace zov::scene
