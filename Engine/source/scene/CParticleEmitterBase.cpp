/*
 * Holds what the particle emitters share: timing, random spread, and reading and writing of the
 * common settings. emitt collects elapsed time until at least one particle is due, then calls
 * emitBatch of the derived class, which chooses positions and calls addParticle for each of them.
 * Particles is the shared buffer between these steps, and emitt hands out a pointer into it.
 */
#include "scene/CParticleEmitterBase.h"

#include "io/IAttributes.h"
#include "os/Randomizer.h"

#include <cmath>

namespace zov::scene
{
// The null entry at the end lets a search stop without knowing the number of names.
const c8* const ParticleEmitterTypeNames[] = {"Point", "AnimatedMesh", "Box",    "Cylinder",
                                              "Mesh",  "Ring",         "Sphere", nullptr};

namespace
{
constexpr f64 DEGTORAD = 0.017453292519943295;

// Turns the point (a, b) about (centerA, centerB) within its plane.
void turnInPlane(f32& a, f32& b, f32 centerA, f32 centerB, f64 degrees)
{
	const f64 r = degrees * DEGTORAD;
	const f32 c = static_cast<f32>(std::cos(r));
	const f32 s = static_cast<f32>(std::sin(r));
	// Both offsets are saved first, because a is overwritten before b is computed. Turning (1,0)
	// about (0,0) by 90 degrees gives (0,1).
	const f32 x = a - centerA, y = b - centerB;
	a = x * c - y * s + centerA;
	b = x * s + y * c + centerB;
}

// r mod n for a draw; n of 0 counts as no spread.
u32 drawMod(u32 n)
{
	return n ? static_cast<u32>(os::Randomizer::rand()) % n : 0;
}
} // namespace

CParticleEmitterBase::CParticleEmitterBase(const core::vector3df& direction, u32 minParticlesPerSecond,
                                           u32 maxParticlesPerSecond, video::SColor minStartColor,
                                           video::SColor maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
                                           s32 maxAngleDegrees)
    : Direction(direction), MinParticlesPerSecond(minParticlesPerSecond),
      MaxParticlesPerSecond(maxParticlesPerSecond), MinStartColor(minStartColor),
      MaxStartColor(maxStartColor), MinLifeTime(lifeTimeMin), MaxLifeTime(lifeTimeMax),
      MaxAngleDegrees(maxAngleDegrees)
{
}

void CParticleEmitterBase::turnXY(core::vector3df& v, const core::vector3df& center, f64 degrees)
{
	turnInPlane(v.X, v.Y, center.X, center.Y, degrees);
}

void CParticleEmitterBase::turnYZ(core::vector3df& v, const core::vector3df& center, f64 degrees)
{
	turnInPlane(v.Y, v.Z, center.Y, center.Z, degrees);
}

void CParticleEmitterBase::turnXZ(core::vector3df& v, const core::vector3df& center, f64 degrees)
{
	turnInPlane(v.X, v.Z, center.X, center.Z, degrees);
}

f32 CParticleEmitterBase::drawWithin(f32 extent)
{
	// Drawn before the check, so a flat axis uses up a random number just like any other.
	const f32 rf = static_cast<f32>(os::Randomizer::rand());
	// A flat extent would divide by zero: the particle stays on that axis' start.
	if (extent == 0.f || !std::isfinite(extent))
		return 0.f;
	// The remainder stays below extent in size: a draw of 7 within 2.5 gives 2.
	return std::fmod(rf, extent);
}

f32 CParticleEmitterBase::drawRate() const
{
	if (MaxParticlesPerSecond == MinParticlesPerSecond)
		return static_cast<f32>(MinParticlesPerSecond);
	// The maximum itself is not reached: rates 5 and 10 give whole values from 5 to 9.
	const u32 spread = MaxParticlesPerSecond - MinParticlesPerSecond;
	return static_cast<f32>(MinParticlesPerSecond) + static_cast<f32>(drawMod(spread));
}

s32 CParticleEmitterBase::emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray)
{
	Time += timeSinceLastCall;
	// At 20 particles per second one is due every 50 ms. With 120 ms collected, 2.4 + 0.5 is cut
	// to 2 particles. A rate of 0 gives an infinite interval, so the test below returns 0.
	const f32 everyWhatMillisecond = 1000.f / drawRate();
	if (!(static_cast<f32>(Time) > everyWhatMillisecond))
		return 0;
	// Reuses the buffer, so the array handed out by the previous call is overwritten.
	Particles.set_used(0);
	u32 amount = static_cast<u32>((static_cast<f32>(Time) / everyWhatMillisecond) + 0.5f);
	Time = 0;
	// Limits the burst after a long pause: with a maximum of 20, at most 40 particles are emitted
	// at once.
	if (amount > MaxParticlesPerSecond * 2)
		amount = MaxParticlesPerSecond * 2;
	emitBatch(now, amount);
	outArray = Particles.pointer();
	return static_cast<s32>(Particles.size());
}

void CParticleEmitterBase::addParticle(u32 now, const core::vector3df& position,
                                       const core::vector3df& velocity)
{
	SParticle p;
	p.position = position;
	p.velocity = velocity;
	if (MaxAngleDegrees)
	{
		const core::vector3df origin(0, 0, 0);
		// For 30 degrees the spread is 60, and a remainder from 0 to 59 minus 30 gives angles from
		// -30 to 29.
		const u32 spread = 2u * static_cast<u32>(MaxAngleDegrees);
		const auto angle = [&]()
		{
			const s32 r = os::Randomizer::rand();
			const s32 n = static_cast<s32>(spread);
			return static_cast<f64>((n ? r % n : 0) - MaxAngleDegrees);
		};
		// Three separate angles are drawn, and each turn works on the result of the one before, so
		// their order affects the direction.
		turnXY(p.velocity, origin, angle());
		turnYZ(p.velocity, origin, angle());
		turnXZ(p.velocity, origin, angle());
	}
	p.startTime = now;
	p.endTime = now + MinLifeTime;
	// For lifetimes of 2000 and 4000 the particle ends between 2000 and 3999 ms after now.
	if (MaxLifeTime != MinLifeTime)
		p.endTime += drawMod(MaxLifeTime - MinLifeTime);
	// One factor from 0 to 0.99 serves the whole colour, so the result lies on the blend between
	// the two start colours.
	const f32 t = static_cast<f32>(os::Randomizer::rand() % 100) / 100.0f;
	p.color = MinStartColor.getInterpolated(MaxStartColor, t);
	p.startColor = p.color;
	// Taken after the turns, so that it holds the particle's actual starting velocity.
	p.startVelocity = p.velocity;
	Particles.push_back(p);
}

s32 CParticleEmitterBase::readCommonAttributes(io::IAttributes* in)
{
	Direction = in->getAttributeAsVector3d("Direction");
	// A zero vector could not be turned into any direction, so a small upward one takes its place.
	if (Direction.getLength() == 0)
		Direction.set(0, 0.01f, 0);
	MinParticlesPerSecond = static_cast<u32>(in->getAttributeAsInt("MinParticlesPerSecond"));
	MaxParticlesPerSecond = static_cast<u32>(in->getAttributeAsInt("MaxParticlesPerSecond"));
	// The limits bring the rates into 1 to 200 with the minimum no higher than the maximum: 500
	// and 300 both become 200, and 0 and 0 become 1. This keeps the interval in emitt finite and
	// the subtraction in drawRate from wrapping.
	MinParticlesPerSecond = core::max_(1u, MinParticlesPerSecond);
	MaxParticlesPerSecond = core::max_(MaxParticlesPerSecond, 1u);
	MaxParticlesPerSecond = core::min_(MaxParticlesPerSecond, 200u);
	MinParticlesPerSecond = core::min_(MinParticlesPerSecond, MaxParticlesPerSecond);
	MinStartColor = in->getAttributeAsColor("MinStartColor");
	MaxStartColor = in->getAttributeAsColor("MaxStartColor");
	MinLifeTime = static_cast<u32>(in->getAttributeAsInt("MinLifeTime"));
	MaxLifeTime = static_cast<u32>(in->getAttributeAsInt("MaxLifeTime"));
	MaxAngleDegrees = in->getAttributeAsInt("MaxAngleDegrees");
	// Raises the maximum to the minimum if needed, because addParticle subtracts them as unsigned
	// values.
	MaxLifeTime = core::max_(MaxLifeTime, MinLifeTime);
	MinLifeTime = core::min_(MinLifeTime, MaxLifeTime);
	return in->findAttribute("MaxAngleDegrees");
}

// The names must match those in readCommonAttributes, or the settings will not be found again.
void CParticleEmitterBase::writeCommonAttributes(io::IAttributes* out) const
{
	out->addVector3d("Direction", Direction);
	out->addInt("MinParticlesPerSecond", static_cast<s32>(MinParticlesPerSecond));
	out->addInt("MaxParticlesPerSecond", static_cast<s32>(MaxParticlesPerSecond));
	out->addColor("MinStartColor", MinStartColor);
	out->addColor("MaxStartColor", MaxStartColor);
	out->addInt("MinLifeTime", static_cast<s32>(MinLifeTime));
	out->addInt("MaxLifeTime", static_cast<s32>(MaxLifeTime));
	out->addInt("MaxAngleDegrees", MaxAngleDegrees);
}
} // namespace zov::scene
