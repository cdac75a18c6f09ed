/*
 * Emits particles around an axis through Center, either spread over the radius or at its full
 * value, and shifted along Normal by a random length.
 */
#include "scene/CParticleCylinderEmitter.h"

#include "os/Randomizer.h"

namespace zov::scene
{
CParticleCylinderEmitter::CParticleCylinderEmitter(const core::vector3df& center, f32 radius,
                                                   const core::vector3df& normal, f32 length,
                                                   bool outlineOnly, const core::vector3df& direction,
                                                   u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
                                                   const video::SColor& minStartColor,
                                                   const video::SColor& maxStartColor, u32 lifeTimeMin,
                                                   u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      Center(center), Normal(normal), Radius(radius), Length(length), OutlineOnly(outlineOnly)
{
}

void CParticleCylinderEmitter::emitBatch(u32 now, u32 count)
{
	for (u32 i = 0; i < count; ++i)
	{
		// drawWithin takes the remainder of a whole number, so scaling by 1000 gives steps of a
		// thousandth: for Radius 2.5 a remainder of 1234 becomes 1.234.
		const f32 distance = OutlineOnly ? Radius : drawWithin(Radius * 1000.0f) * 0.001f;
		core::vector3df pos(Center.X + distance, Center.Y, Center.Z + distance);
		turnXZ(pos, Center, static_cast<f64>(os::Randomizer::rand() % 360));
		const f32 length = drawWithin(Length * 1000.0f) * 0.001f;
		// Added after the turn about Center, which would otherwise rotate this shift as well.
		// Normal is used as given, so its length scales the distance.
		pos += Normal * length;
		addParticle(now, pos, Direction);
	}
}
} // namespace zov::scene
