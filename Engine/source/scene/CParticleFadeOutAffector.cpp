/*
 * Blends particles from their start colour toward a target colour during the last FadeOutTime of
 * their life. Each pass works from startColor, so the result depends on the time left and does not
 * build up from pass to pass. Attributes are read back in the order they are written.
 */
#include "scene/CParticleFadeOutAffector.h"

#include "scene/ParticleAttributeCursor.h"

namespace zov::scene
{
namespace
{
u32 blendChannel(u32 from, u32 to, f32 f)
{
	const f32 v = static_cast<f32>(from) + (static_cast<f32>(to) - static_cast<f32>(from)) * f;
	return static_cast<u32>(core::clamp(v, 0.f, 255.f));
}
} // namespace

CParticleFadeOutAffector::CParticleFadeOutAffector(const video::SColor& targetColor, u32 fadeOutTime)
    : TargetColor(targetColor), FadeOutTime(fadeOutTime ? static_cast<f32>(fadeOutTime) : 1.0f)
{
}

void CParticleFadeOutAffector::affect(u32 now, SParticle* particlearray, u32 count)
{
	if (!Enabled)
		return;
	for (u32 i = 0; i < count; ++i)
	{
		SParticle& p = particlearray[i];
		// For a particle past its end the unsigned difference wraps to a large value, so it is
		// skipped below.
		const f32 remaining = static_cast<f32>(p.endTime - now);
		// With FadeOutTime 1000 and 250 left, d is 0.25 and f is 0.75, so alpha 255 going to 0
		// becomes 63. A FadeOutTime of 0, which attributes can set, does not get past this test,
		// so nothing is divided by it.
		if (!(remaining < FadeOutTime))
			continue;
		const f32 d = core::clamp(remaining / FadeOutTime, 0.f, 1.f);
		const f32 f = 1.f - d;
		p.color.set(blendChannel(p.startColor.getAlpha(), TargetColor.getAlpha(), f),
		            blendChannel(p.startColor.getRed(), TargetColor.getRed(), f),
		            blendChannel(p.startColor.getGreen(), TargetColor.getGreen(), f),
		            blendChannel(p.startColor.getBlue(), TargetColor.getBlue(), f));
	}
}

void CParticleFadeOutAffector::serializeAttributes(io::IAttributes* out,
                                                   io::SAttributeReadWriteOptions*) const
{
	out->addColor("TargetColor", TargetColor);
	out->addFloat("FadeOutTime", FadeOutTime);
}

s32 CParticleFadeOutAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
                                                    io::SAttributeReadWriteOptions*)
{
	ParticleAttributeCursor c(in, startIndex);
	if (c.next("TargetColor"))
		TargetColor = in->getAttributeAsColor(c.current());
	if (c.next("FadeOutTime"))
		FadeOutTime = in->getAttributeAsFloat(c.current());
	return c.index();
}
} // namespace zov::scene
