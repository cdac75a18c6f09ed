/*
 * Moves particles towards a point, or away from it, at constant speed along the enabled axes.
 */
#include "scene/CParticleAttractionAffector.h"

#include <cmath>

namespace zov::scene
{
CParticleAttractionAffector::CParticleAttractionAffector(const core::vector3df& point, f32 speed,
                                                         bool attract, bool affectX, bool affectY,
                                                         bool affectZ)
    : Point(point), Speed(speed), Attract(attract), AffectX(affectX), AffectY(affectY), AffectZ(affectZ)
{
}

void CParticleAttractionAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	f32 timeDelta = 0.f;
	// The clock is advanced before Enabled is tested, so it is also called while the affector is
	// off.
	if (!Clock.advance(now, timeDelta) || !Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		SParticle& p = particlearray[i];
		core::vector3df direction = Point - p.position;
		const f32 l = direction.dotProduct(direction);
		// A particle exactly on Point has no direction, and dividing by its length would give
		// invalid coordinates.
		if (l != 0.f)
			direction *= 1.0f / std::sqrt(l);
		// With Speed 10 and a timeDelta of 0.5 the step is 5 units, before disabled axes are left
		// out.
		direction *= timeDelta * Speed;
		if (!Attract)
			direction = -direction;
		if (AffectX)
			p.position.X += direction.X;
		if (AffectY)
			p.position.Y += direction.Y;
		if (AffectZ)
			p.position.Z += direction.Z;
	}
}
} // namespace zov::scene
