// Particle affectors: what each does to a particle over time, and the
// divisions by zero they refuse.
#include "io/CAttributes.h"
#include "os/Randomizer.h"
#include "scene/CParticleAttractionAffector.h"
#include "scene/CParticleFadeOutAffector.h"
#include "scene/CParticleGravityAffector.h"
#include "scene/CParticleRotationAffector.h"
#include "scene/CParticleSizeAffector.h"
#include "scene/CParticleSpinAffector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;

namespace
{
scene::SParticle particleBornAt(u32 start, u32 end)
{
	scene::SParticle p;
	p.startTime = start;
	p.endTime = end;
	return p;
}
} // namespace

TEST(ParticleAffector, FadeOutBlendsOverTheLastMilliseconds)
{
	scene::CParticleFadeOutAffector fade(video::SColor(0, 0, 0, 0), 1000);
	scene::SParticle p = particleBornAt(0, 2000);
	p.startColor = p.color = video::SColor(200, 100, 40, 20);
	fade.affect(1000, &p, 1); // 1000 ms left: untouched
	EXPECT_EQ(p.color, p.startColor);
	fade.affect(1750, &p, 1); // 250 ms left: 75 % of the way
	// A quarter of the fade time is left, so a quarter of each start channel remains over the zero
	// target: 200 gives 50, 100 gives 25, 40 gives 10 and 20 gives 5.
	EXPECT_EQ(p.color, video::SColor(50, 25, 10, 5));
	// A fade time of 0 is raised to 1, since the remaining time is divided by it.
	EXPECT_EQ(scene::CParticleFadeOutAffector(video::SColor(0), 0).getFadeOutTime(), 1.f);

	fade.setEnabled(false);
	// The colour is restored because the earlier call overwrote it; at 1900 an enabled affector
	// would blend it again.
	p.color = p.startColor;
	fade.affect(1900, &p, 1);
	EXPECT_EQ(p.color, p.startColor);
}

TEST(ParticleAffector, RotationAndAttractionMoveByTheTimeSinceTheirLastCall)
{
	scene::CParticleRotationAffector rotate(core::vector3df(0, 90, 0), core::vector3df(0, 0, 0));
	scene::SParticle p;
	p.position.set(1, 0, 0);
	rotate.affect(1000, &p, 1); // the first call only records the time
	EXPECT_EQ(p.position, core::vector3df(1, 0, 0));
	// The speed is 90 degrees per second about the origin, so one second turns (1, 0, 0) into (0,
	// 0, 1).
	rotate.affect(2000, &p, 1);
	EXPECT_TRUE(p.position.equals(core::vector3df(0, 0, 1), 1e-6f));

	scene::CParticleAttractionAffector attract(core::vector3df(0, 10, 0), 10.f, true, false, true, false);
	p.position.set(3, 0, 0);
	attract.affect(1000, &p, 1);
	attract.affect(1500, &p, 1); // 5 units along the line to the point, only y applied
	// The way from (3, 0, 0) to (0, 10, 0) is (-3, 10, 0), of length √109. Its y share of 5 units
	// is about 4.79, while x stays at 3 because its axis is switched off.
	const f32 y = 5.f * 10.f / std::sqrt(109.f);
	EXPECT_NEAR(p.position.Y, y, 1e-5f);
	EXPECT_EQ(p.position.X, 3.f);
}

TEST(ParticleAffector, SizeAndSpinFollowTheParticlesAge)
{
	scene::CParticleSizeAffector size(10.f, 0.f, 1000, 0);
	scene::CParticleSpinAffector spin(1000, 0.f);
	scene::SParticle p = particleBornAt(0, 5000);
	size.affect(250, &p, 1);
	spin.affect(250, &p, 1);
	// At age 250 of 1000 ms the size is a quarter of 10 and the angle a quarter turn. At 1000 ms
	// the size is full and the angle has wrapped back to 0.
	EXPECT_FLOAT_EQ(p.size, 2.5f);
	EXPECT_NEAR(p.spinAngle, 3.14159265f / 2.f, 1e-6f);
	size.affect(1000, &p, 1);
	spin.affect(1000, &p, 1);
	EXPECT_FLOAT_EQ(p.size, 10.f);
	EXPECT_EQ(p.spinAngle, 0.f);
	// A spin time of 0 is replaced by 1000.
	EXPECT_EQ(scene::CParticleSpinAffector(0, 0.f).getSpinTime(), 1000.f);

	scene::CParticleSizeAffector fading(10.f, 0.f, 1000, 500);
	scene::SParticle q = particleBornAt(0, 600);
	fading.affect(500, &q, 1); // 100 ms left, still growing: the fade wins
	// Growth alone would give 5 at half the time, but 100 of the 500 fade milliseconds are left,
	// which gives 10 × 0.2 = 2.
	EXPECT_FLOAT_EQ(q.size, 2.f);
}

TEST(ParticleAffector, VariationsBelowOneHundredthAndInstantForcesDivideByNothing)
{
	os::Randomizer::reset(5);
	// Both values must count as no variation at all, leaving the particle's own variations at
	// exactly 0.
	for (f32 variation : {0.005f, 0.0099f})
	{
		scene::CParticleSizeAffector size(10.f, variation, 0, 0);
		scene::CParticleSpinAffector spin(1000, variation);
		scene::SParticle p = particleBornAt(100, 900);
		// The particle's age is 0 and so is the growth time; the size must be full at once instead
		// of coming from 0 / 0.
		size.affect(100, &p, 1);
		spin.affect(100, &p, 1);
		EXPECT_EQ(p.sizeVariation, 0.f);
		EXPECT_EQ(p.spinVariation, 0.f);
		EXPECT_EQ(p.size, 10.f);
	}
	scene::CParticleGravityAffector gravity(core::vector3df(0, -1, 0), 0);
	scene::SParticle p = particleBornAt(100, 900);
	p.startVelocity.set(1, 0, 0);
	gravity.affect(100, &p, 1);
	// With a time of 0 gravity takes over immediately, and nothing of the start velocity (1, 0, 0)
	// is left.
	EXPECT_EQ(p.velocity, core::vector3df(0, -1, 0));
}

TEST(ParticleAffector, ReadsItsAttributesByPositionUntilTheFirstStranger)
{
	io::CAttributes in;
	in.addInt("Other", 1);
	in.addColor("TargetColor", video::SColor(0xFF102030));
	in.addInt("NotFadeOutTime", 5);
	scene::CParticleFadeOutAffector fade(video::SColor(0), 700);
	// Reading starts at the given index and returns the index where it stopped. Index 0 holds a
	// foreign name, so nothing is read; from index 1 the colour is taken and the next name ends
	// the reading, which keeps the fade time at 700.
	EXPECT_EQ(fade.deserializeAttributes(0, &in), 0);
	EXPECT_EQ(fade.deserializeAttributes(1, &in), 2);
	EXPECT_EQ(fade.getTargetColor(), video::SColor(0xFF102030));
	EXPECT_EQ(fade.getFadeOutTime(), 700.f);
}
