/*
 * The node owns the particle array that the other classes work on. A step asks the emitter for
 * newborn particles, and the affectors then change the array in place through a pointer and a
 * count. Emitters and affectors keep running state of their own, such as accumulated time, so an
 * instance is best given to one system only. The drawing side turns the array into quads in one
 * mesh buffer, which is why a single material serves all particles.
 */
#pragma once

// The engine's particle system: one emitter, an ordered list of affectors and
// up to 16250 live particles, advanced once per animation step and drawn as
// one camera-facing quad each in a single indexed triangle list.
#include "core/zovArray.h"
#include "core/zovList.h"
#include "scene/CMeshBuffer.h"
#include "scene/IParticleSystemSceneNode.h"

namespace zov::scene
{
class CParticleSystemSceneNode : public IParticleSystemSceneNode
{
public:
	// Four vertices a quad make 65000, which still fits the 65536 values of a 16-bit index; six
	// indices a quad make 97500. Check the index width before raising this.
	static constexpr u32 MAX_PARTICLES = 16250;

	// Detached; rotation in Euler radians. The default emitter is a box emitter.
	CParticleSystemSceneNode(bool createDefaultEmitter, s32 id, const core::vector3df& position,
	                         const core::vector3df& rotation, const core::vector3df& scale);
	~CParticleSystemSceneNode() override;

	IParticleEmitter* getEmitter() override { return Emitter; }
	void setEmitter(IParticleEmitter* emitter) override;
	// Order matters when two affectors write the same property, because they work on the same
	// array and the later one sees or replaces the earlier one's result.
	void addAffector(IParticleAffector* affector) override;
	const core::list<IParticleAffector*>& getAffectors() const { return AffectorList; }
	void removeAllAffectors() override;
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return 1; }

	// The emitter takes no reference on the node or its mesh, so the caller keeps both alive while
	// it runs.
	IParticleEmitter* createAnimatedMeshSceneNodeEmitter(
	    IAnimatedMeshSceneNode* node, bool useNormalDirection, const core::vector3df& direction,
	    f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
	    u32 maxParticlesPerSecond, const video::SColor& minStartColor, const video::SColor& maxStartColor,
	    u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees) override;
	IParticleEmitter* createBoxEmitter(const core::aabbox3df& box, const core::vector3df& direction,
	                                   u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                                   video::SColor minStartColor, video::SColor maxStartColor,
	                                   u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees) override;
	IParticleEmitter* createCylinderEmitter(const core::vector3df& center, f32 radius,
	                                        const core::vector3df& normal, f32 length, bool outlineOnly,
	                                        const core::vector3df& direction, u32 minParticlesPerSecond,
	                                        u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                        const video::SColor& maxStartColor, u32 lifeTimeMin,
	                                        u32 lifeTimeMax, s32 maxAngleDegrees) override;
	// The mesh is borrowed here too and must outlive its use by the emitter.
	IParticleEmitter* createMeshEmitter(IMesh* mesh, bool useNormalDirection,
	                                    const core::vector3df& direction, f32 normalDirectionModifier,
	                                    s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
	                                    u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                    const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
	                                    s32 maxAngleDegrees) override;
	IParticleEmitter* createPointEmitter(const core::vector3df& direction, u32 minParticlesPerSecond,
	                                     u32 maxParticlesPerSecond, video::SColor minStartColor,
	                                     video::SColor maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
	                                     s32 maxAngleDegrees) override;
	IParticleEmitter* createRingEmitter(const core::vector3df& center, f32 radius, f32 ringThickness,
	                                    const core::vector3df& direction, u32 minParticlesPerSecond,
	                                    u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                    const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
	                                    s32 maxAngleDegrees) override;
	IParticleEmitter* createSphereEmitter(const core::vector3df& center, f32 radius,
	                                      const core::vector3df& direction, u32 minParticlesPerSecond,
	                                      u32 maxParticlesPerSecond, const video::SColor& minStartColor,
	                                      const video::SColor& maxStartColor, u32 lifeTimeMin,
	                                      u32 lifeTimeMax, s32 maxAngleDegrees) override;
	IParticleAffector* createAttractionAffector(const core::vector3df& point, f32 speed, bool attract,
	                                            bool affectX, bool affectY, bool affectZ) override;
	// A time of 0 is kept by the affector as 1 ms.
	IParticleAffector* createFadeOutParticleAffector(const video::SColor& targetColor,
	                                                 u32 timeNeededToFadeOut) override;
	IParticleAffector* createGravityAffector(const core::vector3df& gravity, u32 timeForceLost) override;
	// Speed is in degrees per second, unlike the node's own rotation, which the constructor takes
	// in radians.
	IParticleAffector* createRotationAffector(const core::vector3df& speed,
	                                          const core::vector3df& pivotPoint) override;
	// Variation is a fraction: 0.5 draws whole hundredths from 0.00 to 0.49 for a particle, and
	// anything below 0.01 draws 0.
	IParticleAffector* createSizeAffector(f32 targetSize, f32 variation, u32 growForTime,
	                                      u32 fadeForTime) override;
	// A spin time of 0 is kept by the affector as 1000 ms.
	IParticleAffector* createSpinAffector(u32 spinTime, f32 variation) override;

	void OnRegisterSceneNode() override;
	void OnAnimate(u32 timeMs) override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;

	void setParticleSize(const core::dimension2d<f32>& size) override { ParticleSize = size; }
	// Sets the flag only; positions of live particles are not converted between spaces by this
	// call.
	void setParticlesAreGlobal(bool global) override { ParticlesAreGlobal = global; }
	u32 getNumberOfParticles() const override { return Particles.size(); }
	// Refers to the live array, so entries and their addresses may change with the next step; copy
	// what has to last longer.
	const core::array<SParticle>& getParticles() const { return Particles; }
	void setBillboardType(E_PARTICLE_BILLBOARD_TYPE type) override { BillboardType = type; }
	void setTransparency(f32 transparency) override { Transparency = transparency; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_PARTICLE_SYSTEM; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ISceneNode* clone() override;

	// One particle step at the given engine time.
	void doParticleSystem(u32 time);

private:
	// Storage follows the number of particles: 100 of them need 400 vertices and 600 indices.
	void reallocateBuffers();
	// A clone needs its own emitter because emitters hold accumulated time and their last batch,
	// which two systems would otherwise disturb for each other.
	IParticleEmitter* cloneEmitter() const;

	core::list<IParticleAffector*> AffectorList;
	// Starts null and getEmitter returns it as it is, so callers must be ready for null.
	IParticleEmitter* Emitter = nullptr;
	core::array<SParticle> Particles;
	core::dimension2d<f32> ParticleSize;
	// Kept between steps because emitt wants the time elapsed since the last call as well as the
	// current time.
	u32 LastEmitTime = 0;
	// Has no default value, so the constructor must set it before anything reads it.
	SMeshBuffer* Buffer;
	E_PARTICLE_BILLBOARD_TYPE BillboardType = EPBT_FACE_CAMERA;
	bool ParticlesAreGlobal = true;
	f32 Transparency = 1.0f;
};
} // namespace zov::scene
