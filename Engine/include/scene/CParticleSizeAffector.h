#pragma once

// Gives each particle a size that grows in after birth and shrinks out
// before death, varied per particle by a random percentage.
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleSizeAffector : public IParticleAffector
{
public:
	CParticleSizeAffector(f32 targetSize, f32 variation, u32 growForTime, u32 fadeForTime);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setTargetSize(f32 size) { TargetSize = size; }
	void setVariation(f32 variation) { Variation = variation; }
	void setGrowForTime(f32 time) { GrowForTime = time; }
	void setFadeForTime(f32 time) { FadeForTime = time; }
	f32 getTargetSize() const { return TargetSize; }
	f32 getVariation() const { return Variation; }
	f32 getGrowForTime() const { return GrowForTime; }
	f32 getFadeForTime() const { return FadeForTime; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using IParticleAffector::deserializeAttributes;
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_SIZE; }

	// The per-particle percentage drawn at birth: (r mod (variation x 100)) / 100;
	// 0 when the variation gives no whole hundredth.
	static f32 drawVariation(f32 variation);

private:
	f32 TargetSize;
	f32 Variation;
	f32 GrowForTime;
	f32 FadeForTime;
};
} // namespace zov::scene
