#pragma once

// Changes the live particles of a particle system node once per step.
#include "io/IAttributeExchangingObject.h"
#include "scene/SParticle.h"

namespace zov::scene
{
enum E_PARTICLE_AFFECTOR_TYPE
{
	EPAT_NONE = 0,
	EPAT_ATTRACT,
	EPAT_FADE_OUT,
	EPAT_GRAVITY,
	EPAT_ROTATE,
	EPAT_SIZE,
	EPAT_SPIN,
	EPAT_COUNT
};

// Kind names indexed by E_PARTICLE_AFFECTOR_TYPE, null-terminated.
extern const c8* const ParticleAffectorTypeNames[];

class IParticleAffector : public virtual io::IAttributeExchangingObject
{
public:
	virtual void affect(u32 now, SParticle* particlearray, u32 count) = 0;
	virtual void setEnabled(bool enabled) { Enabled = enabled; }
	virtual bool getEnabled() const { return Enabled; }

	using io::IAttributeExchangingObject::deserializeAttributes;
	// Reads from a list shared with the node; answers where the node goes on.
	virtual s32 deserializeAttributes(s32 /*startIndex*/, io::IAttributes* /*in*/,
	                                  io::SAttributeReadWriteOptions* /*options*/ = nullptr)
	{
		return 0;
	}

	virtual E_PARTICLE_AFFECTOR_TYPE getType() const = 0;

protected:
	bool Enabled = true;
};
} // namespace zov::scene
