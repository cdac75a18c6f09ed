/*
 * Sets spinAngle from a particle's age so that it turns once per period. The period is SpinTime
 * shortened by a random percentage, which is drawn at birth and kept in spinVariation. The node's
 * render applies the angle, in radians, about the billboard normal.
 */
#include "scene/CParticleSpinAffector.h"

#include "scene/CParticleSizeAffector.h"
#include "scene/ParticleAttributeCursor.h"

namespace zov::scene
{
namespace
{
// Float to u32 by truncation; values outside the range (or not a number) give 0.
u32 toTime(f32 v)
{
	return (v >= 0.f && v < 4294967296.f) ? static_cast<u32>(v) : 0u;
}
} // namespace

// A time of 0 becomes 1000 here, while setSpinTime and the attributes can store 0, which leaves
// the angle at 0.
CParticleSpinAffector::CParticleSpinAffector(u32 spinTime, f32 variation)
    : SpinTime(spinTime ? spinTime : 1000u), Variation(variation)
{
}

void CParticleSpinAffector::setSpinTime(f32 spinTime)
{
	SpinTime = toTime(spinTime);
}

void CParticleSpinAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	if (!Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		SParticle& p = particlearray[i];
		if (p.startTime == now)
			p.spinVariation = CParticleSizeAffector::drawVariation(Variation);
		p.spinAngle = 0.f;
		const f32 periodF =
		    static_cast<f32>(SpinTime) + static_cast<f32>(SpinTime) * p.spinVariation / -100.0f;
		const s32 period = (periodF > 0.f && periodF < 2147483647.f) ? static_cast<s32>(periodF) : 0;
		// Keeps the modulo and the division away from a period of 0.
		if (period > 0)
		{
			const s32 age = static_cast<s32>(now - p.startTime);
			// SpinTime 1000 with variation 20 gives period 800; age 1000 leaves 200, a quarter of
			// it. That quarter of pi, doubled on the next line, makes a quarter turn.
			const f32 turn = static_cast<f32>(age % period) / static_cast<f32>(period) * 3.1415927f;
			p.spinAngle = turn + turn;
		}
	}
}

void CParticleSpinAffector::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	out->addFloat("SpinTime", static_cast<f32>(SpinTime));
	out->addFloat("Variation", Variation);
}

s32 CParticleSpinAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
                                                 io::SAttributeReadWriteOptions*)
{
	ParticleAttributeCursor c(in, startIndex);
	if (c.next("SpinTime"))
		SpinTime = toTime(in->getAttributeAsFloat(c.current()));
	if (c.next("Variation"))
		Variation = in->getAttributeAsFloat(c.current());
	return c.index();
}
} // namespace zov::scene
