/*
 * Emits particles one at a time from the origin along Direction. emitt gathers elapsed time, and
 * once that exceeds the interval for the drawn rate it resets the time and has emitBatch fill
 * Particles with one entry. The attribute methods hand over to the common ones.
 */
#include "scene/CParticlePointEmitter.h"

namespace zov::scene
{
CParticlePointEmitter::CParticlePointEmitter(const core::vector3df& direction, u32 minParticlesPerSecond,
                                             u32 maxParticlesPerSecond, video::SColor minStartColor,
                                             video::SColor maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
                                             s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees)
{
}

s32 CParticlePointEmitter::emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray)
{
	Time += timeSinceLastCall;
	// A rate of 10 gives 100 ms: a Time of 100 still returns 0, while 101 emits.
	const f32 everyWhatMillisecond = 1000.f / drawRate();
	if (everyWhatMillisecond >= static_cast<f32>(Time))
		return 0;
	Time = 0;
	Particles.set_used(0);
	emitBatch(now, 1);
	// Points into Particles, which the next emission refills, so the caller has to copy the entry
	// before then.
	outArray = Particles.pointer();
	return 1;
}

void CParticlePointEmitter::emitBatch(u32 now, u32 count)
{
	// Born at the node's origin: the node places global particles.
	for (u32 i = 0; i < count; ++i)
		addParticle(now, core::vector3df(0, 0, 0), Direction);
}

void CParticlePointEmitter::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	writeCommonAttributes(out);
}

s32 CParticlePointEmitter::deserializeAttributes(s32, io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	return readCommonAttributes(in);
}
} // namespace zov::scene
