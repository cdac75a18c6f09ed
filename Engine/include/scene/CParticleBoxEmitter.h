/*
 * The inherited emitt decides how many particles are due and passes that count to emitBatch, which
 * places them in the box. Unlike the speed and colour ranges, the box is kept here and has its own
 * attribute handling.
 */
#pragma once

// Emits particles at random points of a box.
#include "core/aabbox3d.h"
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class CParticleBoxEmitter : public CParticleEmitterBase
{
public:
	CParticleBoxEmitter(const core::aabbox3df& box, const core::vector3df& direction,
	                    u32 minParticlesPerSecond, u32 maxParticlesPerSecond, video::SColor minStartColor,
	                    video::SColor maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	// Only stores the box; particles emitted earlier stay where they are.
	void setBox(const core::aabbox3df& box) { Box = box; }
	const core::aabbox3df& getBox() const { return Box; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using CParticleEmitterBase::deserializeAttributes;
	// Declaring this overload would hide the inherited ones, hence the using line before it.
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_BOX; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	core::aabbox3df Box;
};
} // namespace zov::scene
