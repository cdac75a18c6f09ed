/*
 * Declares the control surface of a particle node that works with one current emitter and a
 * growing set of affectors. Emitters and affectors come from the factory methods here, and making
 * one is separate from attaching it with setEmitter or addAffector. While running, the emitter
 * supplies new particles in an array it owns until its next call, and the affectors change the
 * live particles in place.
 */
#pragma once

// A scene node that emits, ages, affects and draws billboard particles; it
// also makes every emitter and affector kind (the caller owns the result).
#include "core/aabbox3d.h"
#include "core/dimension2d.h"
#include "scene/IParticleAffector.h"
#include "scene/IParticleEmitter.h"
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IAnimatedMeshSceneNode;
class IMesh;

enum E_PARTICLE_BILLBOARD_TYPE
{
	// Quads face the camera.
	EPBT_FACE_CAMERA = 0,
	// Quads lie in the plane perpendicular to the camera's up vector.
	EPBT_FLAT
};

// The constructors are those of ISceneNode. Each emitter and affector kind has one factory method
// here, so a new kind needs a new pure virtual, which every implementing class must then define,
// besides its entry in the kind enum and name table.
class IParticleSystemSceneNode : public ISceneNode
{
public:
	using ISceneNode::ISceneNode;

	// Called without an argument this sets 5 by 5; it does not leave the present size alone.
	virtual void setParticleSize(const core::dimension2d<f32>& size = core::dimension2d<f32>(5.0f, 5.0f)) = 0;
	virtual void setParticlesAreGlobal(bool global = true) = 0;
	virtual IParticleEmitter* getEmitter() = 0;
	// There is a single emitter slot, matched by getEmitter, whereas addAffector can be called
	// repeatedly to combine effects.
	virtual void setEmitter(IParticleEmitter* emitter) = 0;
	virtual void addAffector(IParticleAffector* affector) = 0;
	// This interface has no call to take out a single affector; to lose one, clear them all and
	// add the others again.
	virtual void removeAllAffectors() = 0;

	// The default vectors and colours of the factories are temporaries that die at the end of the
	// calling statement, so an implementation has to copy them, not keep the references. Default
	// arguments of virtual methods also follow the static type of the pointer, so an override that
	// repeats them should use the same values.
	virtual IParticleEmitter* createAnimatedMeshSceneNodeEmitter(
	    IAnimatedMeshSceneNode* node, bool useNormalDirection = true,
	    const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	    f32 normalDirectionModifier = 100.0f, s32 mbNumber = -1, bool everyMeshVertex = false,
	    u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	    const video::SColor& minStartColor = video::SColor(255, 0, 0, 0),
	    const video::SColor& maxStartColor = video::SColor(255, 255, 255, 255), u32 lifeTimeMin = 2000,
	    u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	// The default box spans 20 by 2 by 20 units, a thin slab whose floor lies at y = 28. Rates and
	// lifetimes are given as minimum, then maximum; both are u32, so the compiler does not notice
	// a swapped pair.
	virtual IParticleEmitter*
	createBoxEmitter(const core::aabbox3df& box = core::aabbox3df(-10, 28, -10, 10, 30, 10),
	                 const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                 u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                 video::SColor minStartColor = video::SColor(255, 0, 0, 0),
	                 video::SColor maxStartColor = video::SColor(255, 255, 255, 255), u32 lifeTimeMin = 2000,
	                 u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	// The first four arguments have no defaults, and the axis normal comes before the length. The
	// direction is a separate argument and does not follow from the normal.
	virtual IParticleEmitter*
	createCylinderEmitter(const core::vector3df& center, f32 radius, const core::vector3df& normal,
	                      f32 length, bool outlineOnly = false,
	                      const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                      u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                      const video::SColor& minStartColor = video::SColor(255, 0, 0, 0),
	                      const video::SColor& maxStartColor = video::SColor(255, 255, 255, 255),
	                      u32 lifeTimeMin = 2000, u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	// Takes the same arguments in the same order as the animated variant, but is given a mesh
	// instead of a scene node.
	virtual IParticleEmitter*
	createMeshEmitter(IMesh* mesh, bool useNormalDirection = true,
	                  const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                  f32 normalDirectionModifier = 100.0f, s32 mbNumber = -1, bool everyMeshVertex = false,
	                  u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                  const video::SColor& minStartColor = video::SColor(255, 0, 0, 0),
	                  const video::SColor& maxStartColor = video::SColor(255, 255, 255, 255),
	                  u32 lifeTimeMin = 2000, u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	virtual IParticleEmitter*
	createPointEmitter(const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                   u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                   video::SColor minStartColor = video::SColor(255, 0, 0, 0),
	                   video::SColor maxStartColor = video::SColor(255, 255, 255, 255),
	                   u32 lifeTimeMin = 2000, u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	// The thickness sits between radius and direction, so this argument list is not
	// interchangeable with that of createSphereEmitter.
	virtual IParticleEmitter*
	createRingEmitter(const core::vector3df& center, f32 radius, f32 ringThickness,
	                  const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                  u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                  const video::SColor& minStartColor = video::SColor(255, 0, 0, 0),
	                  const video::SColor& maxStartColor = video::SColor(255, 255, 255, 255),
	                  u32 lifeTimeMin = 2000, u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;
	virtual IParticleEmitter*
	createSphereEmitter(const core::vector3df& center, f32 radius,
	                    const core::vector3df& direction = core::vector3df(0.0f, 0.03f, 0.0f),
	                    u32 minParticlesPerSecond = 5, u32 maxParticlesPerSecond = 10,
	                    const video::SColor& minStartColor = video::SColor(255, 0, 0, 0),
	                    const video::SColor& maxStartColor = video::SColor(255, 255, 255, 255),
	                    u32 lifeTimeMin = 2000, u32 lifeTimeMax = 4000, s32 maxAngleDegrees = 0) = 0;

	virtual IParticleAffector* createAttractionAffector(const core::vector3df& point, f32 speed = 1.0f,
	                                                    bool attract = true, bool affectX = true,
	                                                    bool affectY = true, bool affectZ = true) = 0;
	virtual IParticleAffector*
	createFadeOutParticleAffector(const video::SColor& targetColor = video::SColor(0, 0, 0, 0),
	                              u32 timeNeededToFadeOut = 1000) = 0;
	// The default gravity is the exact negative of the emitters' default direction: 0.03 up
	// against 0.03 down.
	virtual IParticleAffector*
	createGravityAffector(const core::vector3df& gravity = core::vector3df(0.0f, -0.03f, 0.0f),
	                      u32 timeForceLost = 1000) = 0;
	virtual IParticleAffector*
	createRotationAffector(const core::vector3df& speed = core::vector3df(5.0f, 5.0f, 5.0f),
	                       const core::vector3df& pivotPoint = core::vector3df(0.0f, 0.0f, 0.0f)) = 0;
	virtual IParticleAffector* createSizeAffector(f32 targetSize, f32 variation = 0.0f,
	                                              u32 growForTime = 1000, u32 fadeForTime = 0) = 0;
	// Time comes first here, while createSizeAffector takes its variation before its times.
	// Numbers convert silently, so swapped arguments such as (0.5f, 1000) can compile and give a
	// spinTime of 0 and a variation of 1000.
	virtual IParticleAffector* createSpinAffector(u32 spinTime = 1000, f32 variation = 0.0f) = 0;

	virtual u32 getNumberOfParticles() const = 0;
	virtual void setBillboardType(E_PARTICLE_BILLBOARD_TYPE type) = 0;
	virtual void setTransparency(f32 transparency) = 0;
};
} // namespace zov::scene
