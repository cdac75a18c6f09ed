#pragma once

// Turns each particle's quad once per spin time, the period varied per
// particle by a random percentage.
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleSpinAffector : public IParticleAffector
{
public:
	// A spin time of 0 is kept as 1000 ms.
	CParticleSpinAffector(u32 spinTime, f32 variation);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setSpinTime(f32 spinTime);
	void setVariation(f32 variation) { Variation = variation; }
	f32 getSpinTime() const { return static_cast<f32>(SpinTime); }
	f32 getVariation() const { return Variation; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using IParticleAffector::deserializeAttributes;
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_SPIN; }

private:
	u32 SpinTime;
	f32 Variation;
};
} // namespace zov::scene
