#pragma once

// Gives birth to particles for a particle system node.
#include "io/IAttributeExchangingObject.h"
#include "scene/SParticle.h"

namespace zov::scene
{
enum E_PARTICLE_EMITTER_TYPE
{
	EPET_POINT = 0,
	EPET_ANIMATED_MESH,
	EPET_BOX,
	EPET_CYLINDER,
	EPET_MESH,
	EPET_RING,
	EPET_SPHERE,
	EPET_COUNT
};

// Kind names indexed by E_PARTICLE_EMITTER_TYPE, null-terminated.
extern const c8* const ParticleEmitterTypeNames[];

class IParticleEmitter : public virtual io::IAttributeExchangingObject
{
public:
	// The number of new particles; outArray then points to them (owned by the
	// emitter, valid until its next call). 0 leaves outArray alone.
	virtual s32 emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray) = 0;

	virtual void setDirection(const core::vector3df& newDirection) = 0;
	virtual void setMinParticlesPerSecond(u32 minPPS) = 0;
	virtual void setMaxParticlesPerSecond(u32 maxPPS) = 0;
	virtual void setMinStartColor(const video::SColor& color) = 0;
	virtual void setMaxStartColor(const video::SColor& color) = 0;
	virtual const core::vector3df& getDirection() const = 0;
	virtual u32 getMinParticlesPerSecond() const = 0;
	virtual u32 getMaxParticlesPerSecond() const = 0;
	virtual const video::SColor& getMinStartColor() const = 0;
	virtual const video::SColor& getMaxStartColor() const = 0;
	virtual u32 getMinLifeTime() const = 0;
	virtual u32 getMaxLifeTime() const = 0;
	virtual s32 getMaxAngleDegrees() const = 0;

	using io::IAttributeExchangingObject::deserializeAttributes;
	// Reads from a list shared with the node; answers where the node goes on.
	virtual s32 deserializeAttributes(s32 /*startIndex*/, io::IAttributes* /*in*/,
	                                  io::SAttributeReadWriteOptions* /*options*/ = nullptr)
	{
		return 0;
	}

	virtual E_PARTICLE_EMITTER_TYPE getType() const { return EPET_POINT; }
};
} // namespace zov::scene
