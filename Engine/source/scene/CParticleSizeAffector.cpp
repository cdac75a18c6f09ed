/*
 * Sets each particle's size from TargetSize, reduced by a random percentage drawn at birth, with
 * an optional growing phase at the start of life and a shrinking phase at the end. The size is
 * computed afresh in each pass; only the percentage is kept on the particle. The spin affector
 * uses the same random draw.
 */
#include "scene/CParticleSizeAffector.h"

#include "os/Randomizer.h"
#include "scene/ParticleAttributeCursor.h"

#include <cmath>

namespace zov::scene
{
CParticleSizeAffector::CParticleSizeAffector(f32 targetSize, f32 variation, u32 growForTime, u32 fadeForTime)
    : TargetSize(targetSize), Variation(variation), GrowForTime(static_cast<f32>(growForTime)),
      FadeForTime(static_cast<f32>(fadeForTime))
{
}

f32 CParticleSizeAffector::drawVariation(f32 variation)
{
	if (!(variation > 0.f))
		return 0.f;
	const f32 scaled = variation * 100.0f;
	// Beyond the int range the truncation has no meaning: no spread then.
	if (!(scaled < 2147483647.f))
		return 0.f;
	// A variation of 25 gives n = 2500, so the result moves in steps of 0.01 and stays below 25.
	const s32 n = static_cast<s32>(scaled);
	const s32 r = os::Randomizer::rand();
	// Below one hundredth there is nothing to draw from (and no division by 0).
	if (n == 0)
		return 0.f;
	return static_cast<f32>(r % n) / 100.0f;
}

void CParticleSizeAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	if (!Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		SParticle& p = particlearray[i];
		// Holds in the pass that runs at the particle's birth time; later passes reuse the stored
		// draw.
		if (p.startTime == now)
			p.sizeVariation = drawVariation(Variation);
		// TargetSize 20 with a drawn variation of 25 gives 20 - 5 = 15.
		const f32 size = TargetSize + TargetSize * p.sizeVariation / -100.0f;
		p.size = size;
		if (GrowForTime > 0.f)
		{
			const f32 age = static_cast<f32>(now - p.startTime);
			// At age 250 of 1000, a size of 15 becomes 3.75.
			if (GrowForTime > age)
				p.size = size * (age / GrowForTime);
		}
		if (FadeForTime > 0.f)
		{
			const f32 remaining = static_cast<f32>(p.endTime - now);
			// Scales size, not p.size, so where both phases overlap the shrinking value replaces
			// the growing one.
			if (FadeForTime > remaining)
				p.size = size * (remaining / FadeForTime);
		}
	}
}

void CParticleSizeAffector::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	out->addFloat("TargetSize", TargetSize);
	out->addFloat("Variation", Variation);
	out->addFloat("GrowForTime", GrowForTime);
	out->addFloat("FadeForTime", FadeForTime);
}

s32 CParticleSizeAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
                                                 io::SAttributeReadWriteOptions*)
{
	ParticleAttributeCursor c(in, startIndex);
	if (c.next("TargetSize"))
		TargetSize = in->getAttributeAsFloat(c.current());
	if (c.next("Variation"))
		Variation = in->getAttributeAsFloat(c.current());
	if (c.next("GrowForTime"))
		GrowForTime = in->getAttributeAsFloat(c.current());
	if (c.next("FadeForTime"))
		FadeForTime = in->getAttributeAsFloat(c.current());
	return c.index();
}
} // namespace zov::scene
