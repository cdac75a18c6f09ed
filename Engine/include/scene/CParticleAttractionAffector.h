/*
 * The settings say where to, how fast and on which axes; affect applies them in place to the
 * caller's particle array. The clock turns the engine times of successive calls into seconds, so
 * the distance covered does not depend on the frame rate.
 */
#pragma once

// Pulls particles towards a point (or pushes them away) at a fixed speed.
#include "scene/CParticleAffectorClock.h"
#include "scene/IParticleAffector.h"

namespace zov::scene
{
class CParticleAttractionAffector : public IParticleAffector
{
public:
	CParticleAttractionAffector(const core::vector3df& point, f32 speed, bool attract, bool affectX,
	                            bool affectY, bool affectZ);

	void affect(u32 now, SParticle* particlearray, u32 count) override;
	void setPoint(const core::vector3df& point) { Point = point; }
	void setAttract(bool attract) { Attract = attract; }
	void setAffectX(bool affect) { AffectX = affect; }
	void setAffectY(bool affect) { AffectY = affect; }
	void setAffectZ(bool affect) { AffectZ = affect; }
	const core::vector3df& getPoint() const { return Point; }
	bool getAttract() const { return Attract; }
	bool getAffectX() const { return AffectX; }
	bool getAffectY() const { return AffectY; }
	bool getAffectZ() const { return AffectZ; }
	void setSpeed(f32 speed) { Speed = speed; }
	f32 getSpeed() const { return Speed; }
	E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_ATTRACT; }

private:
	core::vector3df Point;
	f32 Speed;
	bool Attract;
	bool AffectX;
	bool AffectY;
	bool AffectZ;
	// Belongs to the affector, not to a particle or system. Calls at 1000 and 1040 ms give 0.04 s,
	// so a speed of 50 comes to 2 units.
	CParticleAffectorClock Clock;
};
} // namespace zov::scene
