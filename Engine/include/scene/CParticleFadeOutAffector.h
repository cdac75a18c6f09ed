#pragma once

// Blends a particle's colour from its start colour to a target colour over
// the last milliseconds of its life.
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleFadeOutAffector : public IParticleAffector
{
public:
	// A fade-out time of 0 is kept as 1 ms.
	CParticleFadeOutAffector(const video::SColor& targetColor, u32 fadeOutTime);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setTargetColor(const video::SColor& targetColor) { TargetColor = targetColor; }
	void setFadeOutTime(f32 fadeOutTime) { FadeOutTime = fadeOutTime; }
	const video::SColor& getTargetColor() const { return TargetColor; }
	f32 getFadeOutTime() const { return FadeOutTime; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	using IParticleAffector::deserializeAttributes;
	s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
	                          io::SAttributeReadWriteOptions* options = nullptr) override;
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_FADE_OUT; }

private:
	video::SColor TargetColor;
	f32 FadeOutTime;
};
} // namespace zov::scene
