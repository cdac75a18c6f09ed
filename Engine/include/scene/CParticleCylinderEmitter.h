/*
 * Shape and motion are set apart: centre, normal, radius and length describe where particles are
 * born, while the inherited direction and angle describe how they leave. The inherited emitt
 * calculates the count for each call and emitBatch places that many particles.
 */
#pragma once

// Emits particles from a disc (or its outline) swept along a normal.
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class CParticleCylinderEmitter : public CParticleEmitterBase
{
public:
	// The normal orients the sweep and does not steer the particles; a cylinder lying on its side
	// can still emit upwards through direction.
	CParticleCylinderEmitter(const core::vector3df& center, f32 radius, const core::vector3df& normal,
	                         f32 length, bool outlineOnly, const core::vector3df& direction,
	                         u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                         const video::SColor& minStartColor, const video::SColor& maxStartColor,
	                         u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	void setCenter(const core::vector3df& center) { Center = center; }
	void setNormal(const core::vector3df& normal) { Normal = normal; }
	void setRadius(f32 radius) { Radius = radius; }
	void setLength(f32 length) { Length = length; }
	void setOutlineOnly(bool outlineOnly) { OutlineOnly = outlineOnly; }
	const core::vector3df& getCenter() const { return Center; }
	const core::vector3df& getNormal() const { return Normal; }
	f32 getRadius() const { return Radius; }
	f32 getLength() const { return Length; }
	bool getOutlineOnly() const { return OutlineOnly; }
	E_PARTICLE_EMITTER_TYPE getType() const override { return EPET_CYLINDER; }

protected:
	void emitBatch(u32 now, u32 count) override;

private:
	core::vector3df Center;
	core::vector3df Normal;
	f32 Radius;
	f32 Length;
	// True keeps births to the rim of the disc, false allows its inside too.
	bool OutlineOnly;
};
} // namespace zov::scene
