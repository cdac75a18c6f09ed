/*
 * Each affect call turns the caller's particles in place by an angle that follows from Speed and
 * the seconds the clock reports.
 */
#pragma once

// Turns particles about a pivot point at given degrees per second per axis.
#include "scene/CParticleAffectorClock.h"
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleRotationAffector : public IParticleAffector
{
public:
	CParticleRotationAffector(const core::vector3df& speed, const core::vector3df& pivotPoint);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setPivotPoint(const core::vector3df& point) { PivotPoint = point; }
	void setSpeed(const core::vector3df& speed) { Speed = speed; }
	const core::vector3df& getPivotPoint() const { return PivotPoint; }
	const core::vector3df& getSpeed() const { return Speed; }
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_ROTATE; }

private:
	core::vector3df PivotPoint;
	// One rate per axis: 90 on an axis with 0.5 s between calls comes to 45 degrees.
	core::vector3df Speed;
	CParticleAffectorClock Clock;
};
} // namespace zov::scene
