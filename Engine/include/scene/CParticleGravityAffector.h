/*
 * The blend is set by a target vector and a duration, which affect applies in place to the
 * particle array. No clock is held here, in contrast to the affectors that move particles by a
 * speed.
 */
#pragma once

// Bends every particle's velocity from its start velocity towards a gravity
// vector over a given time.
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleGravityAffector : public IParticleAffector
{
public:
	CParticleGravityAffector(const core::vector3df& gravity, u32 timeForceLost);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setTimeForceLost(f32 timeForceLost) { TimeForceLost = timeForceLost; }
	void setGravity(const core::vector3df& gravity) { Gravity = gravity; }
	f32 getTimeForceLost() const { return TimeForceLost; }
	const core::vector3df& getGravity() const { return Gravity; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using IParticleAffector::deserializeAttributes;
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_GRAVITY; }

private:
	// A float, although the constructor takes whole numbers: the setter can store fractions, and
	// whole values above 16777216 may be rounded.
	f32 TimeForceLost;
	core::vector3df Gravity;
};
} // namespace zov::scene
