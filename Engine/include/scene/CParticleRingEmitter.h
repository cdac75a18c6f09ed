/*
 * The inherited emitt works out how many particles a call owes, and emitBatch places them on the
 * ring given by centre, radius and thickness. Direction and maximal angle from the base govern the
 * velocity, not the place of birth.
 */
#pragma once

// Emits particles on a horizontal ring of some thickness around a centre.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class CParticleRingEmitter : public CParticleEmitterBase
{
public:
	CParticleRingEmitter(const core::vector3df& center, f32 radius, f32 ringThickness,
	                     const core::vector3df& direction, u32 minParticlesPerSecond,
	                     u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                     const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
	                     s32 maxAngleDegrees);

	void setCenter(const core::vector3df& center) { Center = center; }
	void setRadius(f32 radius) { Radius = radius; }
	// Only stored, like the centre and radius, so a new value shapes later batches and leaves
	// emitted particles alone.
	void setRingThickness(f32 ringThickness) { RingThickness = ringThickness; }
	const core::vector3df& getCenter() const { return Center; }
	f32 getRadius() const { return Radius; }
	f32 getRingThickness() const { return RingThickness; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_RING; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	core::vector3df Center;
	f32 Radius;
	f32 RingThickness;
};
} // namespace zov::scene
