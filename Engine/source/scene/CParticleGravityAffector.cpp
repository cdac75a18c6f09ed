/*
 * Moves each particle's velocity from its start velocity to the Gravity vector as it ages; after
 * TimeForceLost the start velocity has no share left. The velocity is rebuilt from startVelocity
 * in every pass, which replaces what an earlier affector wrote there.
 */
#include "scene/CParticleGravityAffector.h"

#include "io/IAttributes.h"

#include <cstring>

namespace zov::scene
{
// The node names affector types in attributes through this list, so its order has to match the
// EPAT values; nullptr ends it.
const c8* const ParticleAffectorTypeNames[] = {"None",   "Attract", "FadeOut", "Gravity",
                                               "Rotate", "Size",    "Spin",    nullptr};

CParticleGravityAffector::CParticleGravityAffector(const core::vector3df& gravity, u32 timeForceLost)
    : TimeForceLost(static_cast<f32>(timeForceLost)), Gravity(gravity)
{
}

void CParticleGravityAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	if (!Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		SParticle& p = particlearray[i];
		// A force lost at once (time 0) leaves gravity alone from birth on.
		f32 d = TimeForceLost != 0.f ? static_cast<f32>(now - p.startTime) / TimeForceLost : 1.f;
		d = core::clamp(d, 0.f, 1.f);
		// With TimeForceLost 1000 and age 250, this adds three quarters of startVelocity to one
		// quarter of Gravity.
		p.velocity = p.startVelocity * (1.f - d) + Gravity * d;
	}
}

void CParticleGravityAffector::serializeAttributes(io::IAttributes* out,
                                                   io::SAttributeReadWriteOptions*) const
{
	out->addVector3d("Gravity", Gravity);
	out->addFloat("TimeForceLost", TimeForceLost);
}

s32 CParticleGravityAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
                                                    io::SAttributeReadWriteOptions*)
{
	const c8* name = in->getAttributeName(startIndex);
	// Reading stops at the first name that does not match and returns its index, so the caller can
	// resume there.
	if (!name || std::strcmp(name, "Gravity") != 0)
		return startIndex;
	Gravity = in->getAttributeAsVector3d(startIndex);
	++startIndex;
	name = in->getAttributeName(startIndex);
	if (!name || std::strcmp(name, "TimeForceLost") != 0)
		return startIndex;
	TimeForceLost = in->getAttributeAsFloat(startIndex);
	return startIndex + 1;
}
} // namespace zov::scene
