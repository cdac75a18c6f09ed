// Particle emitters: emission timing, counts, seeded runs, shapes and the
// repairs made when their attributes are read.
#include "io/CAttributes.h"
#include "os/Randomizer.h"
#include "scene/CMeshBuffer.h"
#include "scene/CParticleBoxEmitter.h"
#include "scene/CParticleMeshEmitter.h"
#include "scene/CParticlePointEmitter.h"
#include "scene/CParticleSphereEmitter.h"
#include "scene/SMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zov;

namespace
{
const video::SColor Black(0xFF000000);
const video::SColor White(0xFFFFFFFF);

// Passes one rate as both minimum and maximum, so that the emission interval is not random. The
// caller owns the emitter and must drop it.
scene::CParticleBoxEmitter* boxEmitter(u32 rate,
                                       const core::aabbox3df& box = core::aabbox3df(-1, -1, -1, 1, 1, 1))
{
	return new scene::CParticleBoxEmitter(box, core::vector3df(0, 0.01f, 0), rate, rate, Black, White, 1000,
	                                      2000, 0);
}
} // namespace

TEST(ParticleEmitter, BoxEmitterKeepsItsRateAndRoundsAndCapsEachBatch)
{
	scene::CParticleBoxEmitter* e = boxEmitter(100);
	s32 total = 0;
	for (u32 t = 10; t <= 1000; t += 10)
	{
		scene::SParticle* out = nullptr;
		total += e->emitt(t, 10, out);
	}
	// One second in steps of 10 ms at 100 per second should give 100 particles; the tolerance of 2
	// leaves room for rounding each batch.
	EXPECT_NEAR(total, 100, 2);
	e->drop();

	struct Case
	{
		u32 elapsed;
		s32 expected;
	};
	// Rate 10 per second: an interval of 100 ms.
	for (const Case& c : {Case{60, 0}, Case{250, 3}, Case{10000, 20}})
	{
		// Each case needs a fresh emitter, because one that has run keeps elapsed time from its
		// earlier calls. 60 ms is less than an interval and gives nothing, 250 ms is 2.5 intervals
		// and rounds to 3, and 10000 ms would be 100 particles but is capped at 20, twice the
		// rate.
		e = boxEmitter(10);
		scene::SParticle* out = nullptr;
		EXPECT_EQ(e->emitt(c.elapsed, c.elapsed, out), c.expected) << c.elapsed << " ms";
		EXPECT_EQ(out != nullptr, c.expected > 0);
		e->drop();
	}
}

TEST(ParticleEmitter, PointEmitterEmitsOneParticleOnceTheIntervalHasPassed)
{
	scene::CParticlePointEmitter e(core::vector3df(0, 1, 0), 10, 10, Black, White, 500, 500, 0);
	std::vector<int> emittingCalls;
	for (int call = 1; call <= 14; ++call)
	{
		scene::SParticle* out = nullptr;
		if (e.emitt(static_cast<u32>(call * 16), 16, out))
		{
			emittingCalls.push_back(call);
			EXPECT_EQ(out->velocity, core::vector3df(0, 1, 0));
			EXPECT_EQ(out->endTime, static_cast<u32>(call * 16 + 500));
			EXPECT_EQ(out->position, core::vector3df(0, 0, 0));
		}
	}
	// Six calls make 96 ms, short of the 100 ms interval; the seventh reaches 112 and emits. The
	// surplus of 12 ms is discarded: if it were carried over, the second particle would come at
	// call 13, not 14.
	EXPECT_EQ(emittingCalls, (std::vector<int>{7, 14}));
}

TEST(ParticleEmitter, OneSeedGivesOneRun)
{
	const auto run = []()
	{
		// The seed is set before the emitter is built, so that every random draw of a run falls
		// inside the repeated sequence.
		os::Randomizer::reset(77);
		scene::CParticleSphereEmitter e(core::vector3df(1, 2, 3), 4.f, core::vector3df(0, 1, 0), 5, 50, Black,
		                                White, 100, 900, 30);
		std::vector<f32> values;
		for (u32 t = 100; t < 2000; t += 100)
		{
			scene::SParticle* out = nullptr;
			const s32 n = e.emitt(t, 100, out);
			// Values are copied out at once, since the emitter that supplied the array is gone
			// when the run returns.
			for (s32 i = 0; i < n; ++i)
				values.insert(values.end(),
				              {out[i].position.X, out[i].velocity.Z, static_cast<f32>(out[i].endTime),
				               static_cast<f32>(out[i].color.getGreen())});
		}
		return values;
	};
	const std::vector<f32> first = run();
	// Two empty runs would also compare equal, so the run must have emitted something.
	EXPECT_FALSE(first.empty());
	EXPECT_EQ(first, run());
}

TEST(ParticleEmitter, FlatShapesPlaceParticlesOnTheirStartInsteadOfNowhere)
{
	// The box has no height, both y edges being 2, and the sphere below has radius 0. Picking a
	// random offset inside a zero extent must still give a usable position.
	scene::CParticleBoxEmitter* e = boxEmitter(100, core::aabbox3df(-1, 2, -1, 1, 2, 1));
	scene::CParticleSphereEmitter sphere(core::vector3df(1, 1, 1), 0.f, core::vector3df(0, 1, 0), 100, 100,
	                                     Black, White, 100, 100, 0);
	scene::SParticle* out = nullptr;
	const s32 n = e->emitt(100, 100, out);
	// Without a particle the loop below would check nothing.
	ASSERT_GT(n, 0);
	for (s32 i = 0; i < n; ++i)
		EXPECT_EQ(out[i].position.Y, 2.f);
	const s32 m = sphere.emitt(100, 100, out);
	ASSERT_GT(m, 0);
	for (s32 i = 0; i < m; ++i)
		EXPECT_TRUE(out[i].position.equals(core::vector3df(1, 1, 1), 1e-5f));
	e->drop();
}

TEST(ParticleEmitter, MeshEmitterEmitsFromExistingVerticesOnly)
{
	scene::SMesh mesh;
	// Buffers 0, 1 and 2 hold 3, 5 and no vertices, 8 in all.
	for (int count : {3, 5, 0})
	{
		auto* b = new scene::SMeshBuffer();
		for (int i = 0; i < count; ++i)
			b->Vertices.push_back(video::S3DVertex(static_cast<f32>(i), 0, 0, 0, 1, 0, White, 0, 0));
		mesh.addMeshBuffer(b);
		b->drop();
	}
	struct Case
	{
		const char* what;
		s32 mbNumber;
		bool every;
		f32 modifier;
		s32 expected;
	};
	// Emitting from every vertex gives the batch of 2 for each of the 8 vertices, hence 16. A
	// buffer number past the end or an empty buffer has no vertex to pick and gives 0. The last
	// case has a normal modifier of 0, which must not lead to an infinite velocity.
	const Case cases[] = {
	    {"every vertex twice", 0, true, 100.f, 16},
	    {"buffer past the last", 7, false, 100.f, 0},
	    {"empty buffer", 2, false, 100.f, 0},
	    {"buffer 1", 1, false, 0.f, 2},
	};
	for (const Case& c : cases)
	{
		scene::CParticleMeshEmitter e(&mesh, true, core::vector3df(0, 1, 0), c.modifier, c.mbNumber, c.every,
		                              10, 10, Black, White, 100, 100, 0);
		scene::SParticle* out = nullptr;
		// 200 ms at 10 per second: a batch of 2.
		const s32 n = e.emitt(200, 200, out);
		EXPECT_EQ(n, c.expected) << c.what;
		for (s32 i = 0; i < n; ++i)
			EXPECT_TRUE(std::isfinite(out[i].velocity.Y) && out[i].velocity.Y > 0.f) << c.what;
	}
	scene::SMesh none;
	scene::CParticleMeshEmitter empty(&none, false, core::vector3df(0, 1, 0), 1.f, -1, false, 10, 10, Black,
	                                  White, 100, 100, 0);
	scene::SParticle* out = nullptr;
	// A mesh without buffers leaves nothing to choose from, even with -1 as the buffer number.
	EXPECT_EQ(empty.emitt(200, 200, out), 0);
}

TEST(ParticleEmitter, ReadAttributesAreRepaired)
{
	io::CAttributes in;
	in.addVector3d("Box", core::vector3df(0, 5, -2));
	in.addVector3d("Direction", core::vector3df(0, 0, 0));
	in.addInt("MinParticlesPerSecond", 0);
	in.addInt("MaxParticlesPerSecond", 500);
	in.addColor("MinStartColor", Black);
	in.addColor("MaxStartColor", White);
	in.addInt("MinLifeTime", 3000);
	in.addInt("MaxLifeTime", 1000);
	in.addInt("MaxAngleDegrees", 5);
	scene::CParticleBoxEmitter* e = boxEmitter(1);
	EXPECT_EQ(e->deserializeAttributes(0, &in), 8);
	// The vector holds half extents: 5 becomes -5 to 5, while 0 and -2 are not positive and are
	// replaced by 1.
	EXPECT_EQ(e->getBox(), core::aabbox3df(-1, -5, -1, 1, 5, 1));
	EXPECT_EQ(e->getDirection(), core::vector3df(0, 0.01f, 0));
	// The rates are forced into 1 to 200, so 0 and 500 end at the two limits.
	EXPECT_EQ(e->getMinParticlesPerSecond(), 1u);
	EXPECT_EQ(e->getMaxParticlesPerSecond(), 200u);
	EXPECT_EQ(e->getMinLifeTime(), 3000u);
	// A maximum life below the minimum is raised to it, from 1000 to 3000, so the range between
	// them is never negative.
	EXPECT_EQ(e->getMaxLifeTime(), 3000u);
	e->drop();
}
