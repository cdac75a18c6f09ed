#pragma once

// Gives birth to one particle at a time at the node's origin, in a direction
// scattered around a given one.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class CParticlePointEmitter : public CParticleEmitterBase
{
public:
	CParticlePointEmitter(const core::vector3df& direction, u32 minParticlesPerSecond,
	                      u32 maxParticlesPerSecond, video::SColor minStartColor, video::SColor maxStartColor,
	                      u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	s32 emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray) override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using CParticleEmitterBase::deserializeAttributes;
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;

protected:
	void emitBatch(u32 now, u32 count) override;
};
} // namespace zov::scene
