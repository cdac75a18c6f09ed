/*
 * The count comes from the inherited emitt, the places from emitBatch, and the spread of
 * velocities from the base's direction and maximal angle.
 */
#pragma once

// Emits particles at random points around a centre within a radius.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class CParticleSphereEmitter : public CParticleEmitterBase
{
public:
	CParticleSphereEmitter(const core::vector3df& center, f32 radius, const core::vector3df& direction,
	                       u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                       const video::SColor& minStartColor, const video::SColor& maxStartColor,
	                       u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	void setCenter(const core::vector3df& center) { Center = center; }
	// Particles already emitted are not pulled in when the radius shrinks, since only the field
	// changes.
	void setRadius(f32 radius) { Radius = radius; }
	const core::vector3df& getCenter() const { return Center; }
	f32 getRadius() const { return Radius; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_SPHERE; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	core::vector3df Center;
	f32 Radius;
};
} // namespace zov::scene
