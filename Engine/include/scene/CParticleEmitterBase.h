#pragma once

// The state every emitter kind shares and the emission frame of the batch
// emitters: accumulate time, draw a rate, emit a rounded count per call (at
// most twice the maximal rate) and finish each particle with its deviation,
// life time and colour. Every random choice is one os::Randomizer draw.
#include "core/zovArray.h"
#include "scene/IParticleEmitter.h"

namespace zov::scene
{
class CParticleEmitterBase : public IParticleEmitter
{
public:
	CParticleEmitterBase(const core::vector3df& direction, u32 minParticlesPerSecond,
	                     u32 maxParticlesPerSecond, video::SColor minStartColor, video::SColor maxStartColor,
	                     u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	s32 emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray) override;

	void setDirection(const core::vector3df& newDirection) override { Direction = newDirection; }
	void setMinParticlesPerSecond(u32 minPPS) override { MinParticlesPerSecond = minPPS; }
	void setMaxParticlesPerSecond(u32 maxPPS) override { MaxParticlesPerSecond = maxPPS; }
	void setMinStartColor(const video::SColor& color) override { MinStartColor = color; }
	void setMaxStartColor(const video::SColor& color) override { MaxStartColor = color; }
	const core::vector3df& getDirection() const override { return Direction; }
	u32 getMinParticlesPerSecond() const override { return MinParticlesPerSecond; }
	u32 getMaxParticlesPerSecond() const override { return MaxParticlesPerSecond; }
	const video::SColor& getMinStartColor() const override { return MinStartColor; }
	const video::SColor& getMaxStartColor() const override { return MaxStartColor; }
	u32 getMinLifeTime() const override { return MinLifeTime; }
	u32 getMaxLifeTime() const override { return MaxLifeTime; }
	s32 getMaxAngleDegrees() const override { return MaxAngleDegrees; }

	// Plane turns about a centre by whole or fractional degrees.
	static void turnXY(core::vector3df& v, const core::vector3df& center, f64 degrees);
	static void turnYZ(core::vector3df& v, const core::vector3df& center, f64 degrees);
	static void turnXZ(core::vector3df& v, const core::vector3df& center, f64 degrees);
	// fmod of a draw by an extent; an extent of 0 (or not a number) gives 0.
	static f32 drawWithin(f32 extent);
	// Deviation, life time and colour, then appends the particle to the batch.
	void addParticle(u32 now, const core::vector3df& position, const core::vector3df& velocity);

protected:
	// Appends the particles of one emitting call.
	virtual void emitBatch(u32 now, u32 count) = 0;
	// The rate draw for this call, as a float.
	f32 drawRate() const;
	// Reads the common attributes by name with their repairs; answers the
	// index of "MaxAngleDegrees".
	s32 readCommonAttributes(io::IAttributes* in);
	void writeCommonAttributes(io::IAttributes* out) const;

	core::vector3df Direction;
	u32 MinParticlesPerSecond;
	u32 MaxParticlesPerSecond;
	video::SColor MinStartColor;
	video::SColor MaxStartColor;
	u32 MinLifeTime;
	u32 MaxLifeTime;
	s32 MaxAngleDegrees;
	u32 Time = 0;
	core::array<SParticle> Particles;
};
} // namespace zov::scene
