/*
 * Turns particle positions about PivotPoint by Speed times the elapsed time and leaves velocities
 * alone. The axes are handled in the order X, Y, Z; turns about different axes do not commute, so
 * another order would give other paths.
 */
#include "scene/CParticleRotationAffector.h"

#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
CParticleRotationAffector::CParticleRotationAffector(const core::vector3df& speed,
                                                     const core::vector3df& pivotPoint)
    : PivotPoint(pivotPoint), Speed(speed)
{
}

void CParticleRotationAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	f32 timeDelta = 0.f;
	// advance stands first so that the clock is also called while the affector is disabled.
	if (!Clock.advance(now, timeDelta) || !Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		core::vector3df& p = particlearray[i].position;
		if (Speed.X != 0.0f)
			CParticleEmitterBase::turnYZ(p, PivotPoint, static_cast<f64>(timeDelta * Speed.X));
		if (Speed.Y != 0.0f)
			CParticleEmitterBase::turnXZ(p, PivotPoint, static_cast<f64>(timeDelta * Speed.Y));
		if (Speed.Z != 0.0f)
			CParticleEmitterBase::turnXY(p, PivotPoint, static_cast<f64>(timeDelta * Speed.Z));
	}
}
} // namespace zov::scene
