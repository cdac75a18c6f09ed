/*
 * Runs a particle system as a scene node. OnAnimate drives doParticleSystem, which takes new
 * particles from the emitter, lets the affectors change them, moves them, removes expired ones and
 * updates the bounding box. render then turns the surviving particles into camera-dependent quads
 * in Buffer and draws them. Emitter, affectors and buffer are reference counted: the node holds
 * one reference to each, and the create methods hand theirs to the caller. Attributes form an
 * ordered list, with the emitter first and the affectors after it, and reading depends on that
 * order.
 */
#include "scene/CParticleSystemSceneNode.h"

#include "ReplaceHeld.h"
#include "io/IAttributes.h"
#include "os/Timer.h"
#include "scene/CParticleAnimatedMeshSceneNodeEmitter.h"
#include "scene/CParticleAttractionAffector.h"
#include "scene/CParticleBoxEmitter.h"
#include "scene/CParticleCylinderEmitter.h"
#include "scene/CParticleFadeOutAffector.h"
#include "scene/CParticleGravityAffector.h"
#include "scene/CParticleMeshEmitter.h"
#include "scene/CParticlePointEmitter.h"
#include "scene/CParticleRingEmitter.h"
#include "scene/CParticleRotationAffector.h"
#include "scene/CParticleSizeAffector.h"
#include "scene/CParticleSphereEmitter.h"
#include "scene/CParticleSpinAffector.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "scene/SViewFrustum.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>

namespace zov::scene
{
namespace
{
u32 mixChannel(u32 c, u32 target, f32 f)
{
	// f is the share of the target: 200 going to 0 with f 0.25 gives 150. The fraction is cut off.
	const f32 v = static_cast<f32>(c) + (static_cast<f32>(target) - static_cast<f32>(c)) * f;
	return static_cast<u32>(core::clamp(v, 0.f, 255.f));
}

// Turns v about the unit axis n by an angle in radians.
core::vector3df turnAbout(const core::vector3df& v, const core::vector3df& n, f32 angle)
{
	// Builds a quaternion from the half angle and writes out its rotation matrix for row vectors.
	// With n on the Z axis and an angle of pi/2, m1 is 1 and m4 is -1, so (1, 0, 0) becomes (0, 1,
	// 0).
	const f32 s = std::sin(angle * 0.5f);
	const f32 x = n.X * s, y = n.Y * s, z = n.Z * s, w = std::cos(angle * 0.5f);
	const f32 m0 = 1 - 2 * y * y - 2 * z * z, m1 = 2 * x * y + 2 * w * z, m2 = 2 * x * z - 2 * w * y;
	const f32 m4 = 2 * x * y - 2 * w * z, m5 = 1 - 2 * x * x - 2 * z * z, m6 = 2 * y * z + 2 * w * x;
	const f32 m8 = 2 * x * z + 2 * w * y, m9 = 2 * y * z - 2 * w * x, m10 = 1 - 2 * x * x - 2 * y * y;
	return core::vector3df(v.X * m0 + v.Y * m4 + v.Z * m8, v.X * m1 + v.Y * m5 + v.Z * m9,
	                       v.X * m2 + v.Y * m6 + v.Z * m10);
}
} // namespace

CParticleSystemSceneNode::CParticleSystemSceneNode(bool createDefaultEmitter, s32 id,
                                                   const core::vector3df& position,
                                                   const core::vector3df& rotation,
                                                   const core::vector3df& scale)
    : IParticleSystemSceneNode(id, position, core::quaternion(rotation), scale), ParticleSize(5.0f, 5.0f),
      Buffer(new SMeshBuffer())
{
	if (createDefaultEmitter)
	{
		// The new emitter comes with a reference that belongs to this code. setEmitter leaves the
		// node with its own, so this one is dropped to let the node alone decide the emitter's
		// life.
		IParticleEmitter* e =
		    createBoxEmitter(core::aabbox3df(-10, 0, -10, 5, 30, 10), core::vector3df(0.0f, 0.03f, 0.0f), 5,
		                     10, video::SColor(0xFF000000), video::SColor(0xFFFFFFFF), 2000, 4000, 0);
		setEmitter(e);
		e->drop();
	}
}

// Gives back the node's references; an emitter or affector that someone else still holds lives on.
CParticleSystemSceneNode::~CParticleSystemSceneNode()
{
	if (Emitter)
		Emitter->drop();
	if (Buffer)
		Buffer->drop();
	removeAllAffectors();
}

void CParticleSystemSceneNode::setEmitter(IParticleEmitter* emitter)
{
	// Swaps the held reference. Null is allowed and leaves the node without an emitter, which
	// deserializeAttributes uses to clear the old one.
	replaceHeld(Emitter, emitter);
}

void CParticleSystemSceneNode::addAffector(IParticleAffector* affector)
{
	if (!affector)
		return;
	// The list owns one reference per entry, so the creator can drop its own after adding. An
	// affector added twice is listed twice, runs twice per pass and is dropped twice.
	affector->grab();
	AffectorList.push_back(affector);
}

void CParticleSystemSceneNode::removeAllAffectors()
{
	// The references have to go before the clear, which would lose the pointers.
	for (IParticleAffector* a : AffectorList)
		a->drop();
	AffectorList.clear();
}

video::SMaterial* CParticleSystemSceneNode::getMaterial(u32)
{
	// The node has a single material, so the index is ignored. The pointer leads into Buffer, and
	// render uses changes made through it directly.
	return &Buffer->Material;
}

const core::aabbox3df& CParticleSystemSceneNode::getBoundingBox() const
{
	// doParticleSystem sets this box; while there are no particles it keeps its last value.
	return Buffer->getBoundingBox();
}

// Like the other create methods, this builds an object without attaching it to the node. The
// caller owns the returned reference and has to drop it, also after setEmitter or addAffector.
IParticleEmitter* CParticleSystemSceneNode::createAnimatedMeshSceneNodeEmitter(
    IAnimatedMeshSceneNode* node, bool useNormalDirection, const core::vector3df& direction,
    f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
    u32 maxParticlesPerSecond, const video::SColor& minStartColor, const video::SColor& maxStartColor,
    u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
{
	return new CParticleAnimatedMeshSceneNodeEmitter(
	    node, useNormalDirection, direction, normalDirectionModifier, mbNumber, everyMeshVertex,
	    minParticlesPerSecond, maxParticlesPerSecond, minStartColor, maxStartColor, lifeTimeMin, lifeTimeMax,
	    maxAngleDegrees);
}

IParticleEmitter*
CParticleSystemSceneNode::createBoxEmitter(const core::aabbox3df& box, const core::vector3df& direction,
                                           u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
                                           video::SColor minStartColor, video::SColor maxStartColor,
                                           u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
{
	return new CParticleBoxEmitter(box, direction, minParticlesPerSecond, maxParticlesPerSecond,
	                               minStartColor, maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees);
}

IParticleEmitter* CParticleSystemSceneNode::createCylinderEmitter(
    const core::vector3df& center, f32 radius, const core::vector3df& normal, f32 length, bool outlineOnly,
    const core::vector3df& direction, u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
    const video::SColor& minStartColor, const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
    s32 maxAngleDegrees)
{
	return new CParticleCylinderEmitter(center, radius, normal, length, outlineOnly, direction,
	                                    minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
	                                    maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees);
}

IParticleEmitter* CParticleSystemSceneNode::createMeshEmitter(
    IMesh* mesh, bool useNormalDirection, const core::vector3df& direction, f32 normalDirectionModifier,
    s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
    const video::SColor& minStartColor, const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax,
    s32 maxAngleDegrees)
{
	return new CParticleMeshEmitter(mesh, useNormalDirection, direction, normalDirectionModifier, mbNumber,
	                                everyMeshVertex, minParticlesPerSecond, maxParticlesPerSecond,
	                                minStartColor, maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees);
}

IParticleEmitter* CParticleSystemSceneNode::createPointEmitter(const core::vector3df& direction,
                                                               u32 minParticlesPerSecond,
                                                               u32 maxParticlesPerSecond,
                                                               video::SColor minStartColor,
                                                               video::SColor maxStartColor, u32 lifeTimeMin,
                                                               u32 lifeTimeMax, s32 maxAngleDegrees)
{
	return new CParticlePointEmitter(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
	                                 maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees);
}

IParticleEmitter* CParticleSystemSceneNode::createRingEmitter(
    const core::vector3df& center, f32 radius, f32 ringThickness, const core::vector3df& direction,
    u32 minParticlesPerSecond, u32 maxParticlesPerSecond, const video::SColor& minStartColor,
    const video::SColor& maxStartColor, u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
{
	return new CParticleRingEmitter(center, radius, ringThickness, direction, minParticlesPerSecond,
	                                maxParticlesPerSecond, minStartColor, maxStartColor, lifeTimeMin,
	                                lifeTimeMax, maxAngleDegrees);
}

IParticleEmitter* CParticleSystemSceneNode::createSphereEmitter(
    const core::vector3df& center, f32 radius, const core::vector3df& direction, u32 minParticlesPerSecond,
    u32 maxParticlesPerSecond, const video::SColor& minStartColor, const video::SColor& maxStartColor,
    u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
{
	return new CParticleSphereEmitter(center, radius, direction, minParticlesPerSecond, maxParticlesPerSecond,
	                                  minStartColor, maxStartColor, lifeTimeMin, lifeTimeMax,
	                                  maxAngleDegrees);
}

IParticleAffector* CParticleSystemSceneNode::createAttractionAffector(const core::vector3df& point, f32 speed,
                                                                      bool attract, bool affectX,
                                                                      bool affectY, bool affectZ)
{
	return new CParticleAttractionAffector(point, speed, attract, affectX, affectY, affectZ);
}

IParticleAffector* CParticleSystemSceneNode::createFadeOutParticleAffector(const video::SColor& targetColor,
                                                                           u32 timeNeededToFadeOut)
{
	// The affector turns a time of 0 into 1.
	return new CParticleFadeOutAffector(targetColor, timeNeededToFadeOut);
}

IParticleAffector* CParticleSystemSceneNode::createGravityAffector(const core::vector3df& gravity,
                                                                   u32 timeForceLost)
{
	return new CParticleGravityAffector(gravity, timeForceLost);
}

IParticleAffector* CParticleSystemSceneNode::createRotationAffector(const core::vector3df& speed,
                                                                    const core::vector3df& pivotPoint)
{
	return new CParticleRotationAffector(speed, pivotPoint);
}

IParticleAffector* CParticleSystemSceneNode::createSizeAffector(f32 targetSize, f32 variation,
                                                                u32 growForTime, u32 fadeForTime)
{
	return new CParticleSizeAffector(targetSize, variation, growForTime, fadeForTime);
}

IParticleAffector* CParticleSystemSceneNode::createSpinAffector(u32 spinTime, f32 variation)
{
	// The affector turns a spin time of 0 into 1000.
	return new CParticleSpinAffector(spinTime, variation);
}

void CParticleSystemSceneNode::OnRegisterSceneNode()
{
	// With no particles there is nothing to draw. This return also skips the base class call at
	// the end.
	if (!IsVisible || Particles.empty() || !SceneManager)
		return;
	// The 1 is a marker, not an address: render tests its data only for null and must not read
	// through it.
	SceneManager->registerNodeForRendering(this, &Buffer->Material, reinterpret_cast<void*>(1), ERP_AUTOMATIC,
	                                       nullptr, 0x7FFFFFFF);
	ISceneNode::OnRegisterSceneNode();
}

void CParticleSystemSceneNode::OnAnimate(u32 timeMs)
{
	ISceneNode::OnAnimate(timeMs);
	// Particles follow os::Timer's time instead of timeMs, and they stand still while that timer
	// is stopped.
	if (!os::Timer::isStopped())
		doParticleSystem(os::Timer::getTime());
}

void CParticleSystemSceneNode::doParticleSystem(u32 time)
{
	// 0 marks that no pass has run yet. The first call only notes the time; otherwise a system
	// started at timer value 50000 would begin with a step of 50000.
	if (LastEmitTime == 0)
	{
		LastEmitTime = time;
		return;
	}
	const u32 timediff = time - LastEmitTime;
	// Updated even when nothing is emitted below, so a node that was hidden for a while does not
	// hand the emitter the whole gap once it is shown again.
	LastEmitTime = time;

	// Hiding the node or a maximum rate of 0 stops new particles only; existing ones still move,
	// change and expire.
	if (Emitter && IsVisible && Emitter->getMaxParticlesPerSecond() != 0)
	{
		SParticle* array = nullptr;
		const s32 newParticles = Emitter->emitt(time, timediff, array);
		if (newParticles > 0 && array)
		{
			// The inner minimum keeps the unsigned subtraction from wrapping if the list is ever
			// above the limit. Particles beyond the free room are discarded: with room for 3 and 5
			// new ones, the first 3 are taken.
			const u32 room = MAX_PARTICLES - core::min_(Particles.size(), MAX_PARTICLES);
			const u32 count = core::min_(static_cast<u32>(newParticles), room);
			const u32 start = Particles.size();
			Particles.set_used(start + count);
			const core::matrix4& abs = AbsoluteTransformation;
			for (u32 i = 0; i < count; ++i)
			{
				SParticle& p = Particles[start + i];
				// Copied because the array belongs to the emitter, which may reuse it on its next
				// call.
				p = array[i];
				// The emitter works in the node's space. The start velocity, from which the
				// gravity affector derives velocity, is turned by the node's rotation at birth, so
				// later turns of the node do not affect it.
				abs.rotateVect(p.startVelocity);
				// Global particles are moved into world space once, at birth, and do not follow
				// the node afterwards. Local ones keep positions relative to it.
				if (ParticlesAreGlobal)
					abs.transformVect(p.position);
			}
		}
	}

	if (Particles.empty())
		return;

	// Affectors run in the order they were added, and a later one can overwrite what an earlier
	// one set. They come before the move so that new velocities count in this step, and before the
	// removal, so they also see particles that have just expired.
	for (IParticleAffector* a : AffectorList)
		a->affect(time, Particles.pointer(), Particles.size());

	core::aabbox3df box;
	// The box starts at the node's origin, expressed in the space the particles live in, so it
	// contains that point even when the particles are far away.
	if (ParticlesAreGlobal)
		box.reset(AbsoluteTransformation.getTranslation());
	else
		box.reset(core::vector3df(0, 0, 0));

	// Velocities are in units per millisecond: 0.03 over a step of 20 ms moves a particle by 0.6.
	const f32 scale = static_cast<f32>(timediff);
	for (u32 i = 0; i < Particles.size();)
	{
		// A particle is still alive at exactly endTime. After erase the next particle stands at
		// the same index, so i advances only when one is kept.
		if (time > Particles[i].endTime)
		{
			Particles.erase(i);
			continue;
		}
		Particles[i].position += Particles[i].velocity * scale;
		box.addInternalPoint(Particles[i].position);
		++i;
	}

	// The box so far holds only particle centres. Half the longer side is added all round, which
	// is 2.5 for a particle of 5 by 5.
	const f32 m =
	    (ParticleSize.Width > ParticleSize.Height ? ParticleSize.Width : ParticleSize.Height) * 0.5f;
	box.MaxEdge += core::vector3df(m, m, m);
	box.MinEdge -= core::vector3df(m, m, m);

	// Global positions gave a box in world space, while the stored box is relative to the node, so
	// it goes through the inverse transformation.
	if (ParticlesAreGlobal)
	{
		core::matrix4 absinv(AbsoluteTransformation, core::matrix4::EM4CONST_INVERSE);
		absinv.transformBoxEx(box);
	}
	Buffer->BoundingBox = box;
}

void CParticleSystemSceneNode::reallocateBuffers()
{
	const u32 n = Particles.size();
	// The buffers only grow. After a peak they stay large, and render limits the draw by the
	// current particle count instead.
	if (n * 4 > Buffer->Vertices.size() || n * 6 > Buffer->Indices.size())
	{
		const u32 oldSize = Buffer->Vertices.size();
		Buffer->Vertices.set_used(n * 4);
		// Texture coordinates depend only on the corner, so they are written once for new
		// vertices, and render leaves them alone.
		for (u32 i = oldSize; i < Buffer->Vertices.size(); i += 4)
		{
			Buffer->Vertices[0 + i].TCoords.set(0.0f, 0.0f);
			Buffer->Vertices[1 + i].TCoords.set(0.0f, 1.0f);
			Buffer->Vertices[2 + i].TCoords.set(1.0f, 1.0f);
			Buffer->Vertices[3 + i].TCoords.set(1.0f, 0.0f);
		}
		const u32 oldIdxSize = Buffer->Indices.size();
		// Six indices stand for one quad of four vertices: 18 existing indices mean 3 quads, so
		// the next quad starts at vertex 12.
		const u32 oldvertices = oldIdxSize / 6 * 4;
		Buffer->Indices.set_used(n * 6);
		u32 b = oldvertices;
		for (u32 i = oldIdxSize; i < Buffer->Indices.size(); i += 6, b += 4)
		{
			// Two triangles, 0-2-1 and 0-3-2, share the diagonal from corner 0 to corner 2. The
			// indices have 16 bits, so at most 16384 quads can be addressed (last vertex 65535),
			// and the particle limit has to stay within that.
			Buffer->Indices[0 + i] = static_cast<u16>(b + 0);
			Buffer->Indices[1 + i] = static_cast<u16>(b + 2);
			Buffer->Indices[2 + i] = static_cast<u16>(b + 1);
			Buffer->Indices[3 + i] = static_cast<u16>(b + 0);
			Buffer->Indices[4 + i] = static_cast<u16>(b + 3);
			Buffer->Indices[5 + i] = static_cast<u16>(b + 2);
		}
	}
}

void CParticleSystemSceneNode::render(void* renderData)
{
	if (!SceneManager)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	ICameraSceneNode* camera = SceneManager->getActiveCamera();
	if (!camera || !driver)
		return;

	// A particle's size and spin angle count only if an affector of that type is in the list. The
	// fade-out colour becomes the target for the Transparency mix below; with several such
	// affectors the last one wins, and with none the target is 0 in all channels.
	bool sizeAffector = false;
	bool spinAffector = false;
	video::SColor target(0);
	for (IParticleAffector* a : AffectorList)
	{
		switch (a->getType())
		{
		case EPAT_SIZE:
			sizeAffector = true;
			break;
		case EPAT_SPIN:
			spinAffector = true;
			break;
		case EPAT_FADE_OUT:
			// The cast relies on EPAT_FADE_OUT being reported by this class alone.
			target = static_cast<CParticleFadeOutAffector*>(a)->getTargetColor();
			break;
		default:
			break;
		}
	}

	const f32 halfW = ParticleSize.Width * 0.5f;
	const f32 halfH = ParticleSize.Height * 0.5f;
	core::vector3df horizontal, vertical, normal;
	if (BillboardType == EPBT_FLAT)
	{
		// Both edge vectors come from cross products with the camera's up vector and are
		// perpendicular to it. The quads therefore lie flat in the plane that up stands on, turned
		// according to the view direction.
		core::vector3df view = camera->getTarget() - camera->getAbsolutePosition();
		view.normalize();
		const core::vector3df up = camera->getUpVector();
		horizontal = up.crossProduct(view);
		horizontal.normalize();
		horizontal *= halfW;
		vertical = up.crossProduct(horizontal);
		vertical.normalize();
		vertical *= halfH;
		normal = up;
	}
	else
	{
		// The columns of the view matrix hold the camera's right, up and depth axes in world
		// space, so the quads face the screen. All particles share these vectors, which is why
		// they are worked out once before the loop.
		const core::matrix4& m = camera->getViewFrustum()->getTransform(video::ETS_VIEW);
		horizontal.set(m[0], m[4], m[8]);
		horizontal *= halfW;
		vertical.set(m[1], m[5], m[9]);
		vertical *= -halfH;
		normal.set(m[2], m[6], m[10]);
	}

	// Has to come before the loop, which writes four vertices per particle by index.
	reallocateBuffers();

	const f32 t = core::clamp(Transparency, 0.f, 1.f);
	// f is the share of the target colour: Transparency 0.75 moves each channel a quarter of the
	// way there, and 1 skips the mix.
	const f32 f = 1.f - t;
	for (u32 i = 0; i < Particles.size(); ++i)
	{
		SParticle& particle = Particles[i];
		if (Transparency < 1.0f)
		{
			video::SColor& c = particle.color;
			c.set(mixChannel(c.getAlpha(), target.getAlpha(), f), mixChannel(c.getRed(), target.getRed(), f),
			      mixChannel(c.getGreen(), target.getGreen(), f),
			      mixChannel(c.getBlue(), target.getBlue(), f));
		}
		core::vector3df h = horizontal;
		core::vector3df v = vertical;
		if (sizeAffector)
		{
			// h already holds half of ParticleSize.Width, so the quotient replaces that width by
			// the particle's size: with width 5 and size 10, the half edge goes from 2.5 to 5. A
			// zero width is left alone to avoid dividing by it.
			if (ParticleSize.Width != 0.f)
				h *= particle.size / ParticleSize.Width;
			if (ParticleSize.Height != 0.f)
				v *= particle.size / ParticleSize.Height;
		}
		if (spinAffector)
		{
			// Both edges turn by the same angle about the same axis, so the quad keeps its shape.
			h = turnAbout(h, normal, particle.spinAngle);
			v = turnAbout(v, normal, particle.spinAngle);
		}
		const u32 idx = i * 4;
		const core::vector3df& p = particle.position;
		// The corner order must match the texture coordinates set in reallocateBuffers: corners 0
		// and 3 have v = 0, corners 1 and 2 have v = 1.
		Buffer->Vertices[0 + idx].Pos = p + h + v;
		Buffer->Vertices[1 + idx].Pos = p + h - v;
		Buffer->Vertices[2 + idx].Pos = p - h - v;
		Buffer->Vertices[3 + idx].Pos = p - h + v;
		for (u32 k = 0; k < 4; ++k)
		{
			Buffer->Vertices[k + idx].Color = particle.color;
			Buffer->Vertices[k + idx].Normal = normal;
		}
	}

	// Without render data the vertices are brought up to date but nothing is drawn.
	if (!renderData)
		return;
	core::matrix4 mat;
	// Local positions need only the node's translation here. Global ones are already in world
	// space, so the matrix stays as constructed.
	if (!ParticlesAreGlobal)
		mat.setTranslation(AbsoluteTransformation.getTranslation());
	driver->setTransform(video::ETS_WORLD, mat);
	driver->setMaterial(Buffer->Material);
	const u32 n = Particles.size();
	// Four vertices and two triangles per living particle; 3 particles give 12 and 6, whatever the
	// buffers could hold.
	driver->drawVertexPrimitiveList(Buffer->getVertices(), Buffer->getIndices(), 0, n * 4, n * 2,
	                                video::EVT_STANDARD, EPT_TRIANGLES, Buffer->getIndexType(), nullptr);
}

void CParticleSystemSceneNode::serializeAttributes(io::IAttributes* out,
                                                   io::SAttributeReadWriteOptions* options) const
{
	IParticleSystemSceneNode::serializeAttributes(out, options);
	out->addBool("GlobalParticles", ParticlesAreGlobal);
	out->addFloat("ParticleWidth", ParticleSize.Width);
	out->addFloat("ParticleHeight", ParticleSize.Height);

	// EPET_COUNT stands for having no emitter, so the entry is written in either case.
	const s32 type = Emitter ? static_cast<s32>(Emitter->getType()) : static_cast<s32>(EPET_COUNT);
	out->addEnum("Emitter", type, ParticleEmitterTypeNames);
	if (Emitter)
		Emitter->serializeAttributes(out, options);

	for (IParticleAffector* a : AffectorList)
	{
		// Each affector is written as its type followed directly by its own attributes. The
		// reading loop relies on this grouping and on the list order, which is also the order of
		// effect.
		out->addEnum("Affector", static_cast<s32>(a->getType()), ParticleAffectorTypeNames);
		a->serializeAttributes(out);
	}
	// Adds a closing entry of type None for editors; reading it back creates no affector.
	if (options && (options->Flags & io::EARWF_FOR_EDITOR))
		out->addEnum("Affector", EPAT_NONE, ParticleAffectorTypeNames);
}

void CParticleSystemSceneNode::deserializeAttributes(io::IAttributes* in,
                                                     io::SAttributeReadWriteOptions* options)
{
	IParticleSystemSceneNode::deserializeAttributes(in, options);
	ParticlesAreGlobal = in->getAttributeAsBool("GlobalParticles");
	ParticleSize.Width = in->getAttributeAsFloat("ParticleWidth");
	ParticleSize.Height = in->getAttributeAsFloat("ParticleHeight");

	// Without an Emitter entry the present emitter and affectors are left untouched.
	const s32 emitterIdx = in->findAttribute("Emitter");
	if (emitterIdx == -1)
		return;
	setEmitter(nullptr);
	const s32 type = in->getAttributeAsEnumeration(emitterIdx, ParticleEmitterTypeNames);
	IParticleEmitter* e = nullptr;
	switch (type)
	{
	case EPET_POINT:
		e = createPointEmitter(core::vector3df(0, 0.03f, 0), 5, 10, video::SColor(0xFF000000),
		                       video::SColor(0xFFFFFFFF), 2000, 4000, 0);
		break;
	case EPET_BOX:
		e = createBoxEmitter(core::aabbox3df(-10, 0, -10, 5, 30, 10), core::vector3df(0, 0.03f, 0), 5, 10,
		                     video::SColor(0xFF000000), video::SColor(0xFFFFFFFF), 2000, 4000, 0);
		break;
	default:
		break;
	}
	setEmitter(e);
	s32 idx = 1;
	if (e)
	{
		idx = e->deserializeAttributes(0, in, nullptr) + 1;
		// The node holds its own reference since setEmitter, so the emitter outlives this drop.
		e->drop();
	}

	// The affectors that were read replace the old ones instead of adding to them.
	removeAllAffectors();
	const s32 count = static_cast<s32>(in->getAttributeCount());
	while (idx >= 0 && idx < count)
	{
		const c8* name = in->getAttributeName(idx);
		// The first entry with another name ends the affector list.
		if (!name || std::strcmp(name, "Affector") != 0)
			break;
		const s32 kind = in->getAttributeAsEnumeration(idx, ParticleAffectorTypeNames);
		IParticleAffector* a = nullptr;
		switch (kind)
		{
		case EPAT_FADE_OUT:
			// For this and the other kinds, a creation value stays in force where the matching
			// attribute is absent.
			a = createFadeOutParticleAffector(video::SColor(0, 0, 0, 0), 1000);
			break;
		case EPAT_GRAVITY:
			a = createGravityAffector(core::vector3df(0, -0.03f, 0), 1000);
			break;
		case EPAT_SIZE:
			a = createSizeAffector(1.0f, 0.0f, 1000, 0);
			break;
		case EPAT_SPIN:
			a = createSpinAffector(1000, 0.0f);
			break;
		default:
			break;
		}
		// Steps over the type entry, so the affector starts at its own first attribute.
		++idx;
		if (a)
		{
			// The affector returns the index of the first entry it did not take. With a gravity
			// type entry at 12 and its two values at 13 and 14, the result is 15, where the next
			// type entry is expected.
			idx = a->deserializeAttributes(idx, in, options);
			addAffector(a);
			a->drop();
		}
	}
}

// Builds a new emitter with the same settings through the create methods. The caller owns the
// result; it is null if there is no emitter or its type has no case below.
IParticleEmitter* CParticleSystemSceneNode::cloneEmitter() const
{
	if (!Emitter)
		return nullptr;
	const IParticleEmitter& e = *Emitter;
	// Supplies the settings that all emitters share, in the order in which they end the parameter
	// lists of the create methods. Each case passes a callable that puts its own shape values in
	// front.
	const auto tail = [&](auto make)
	{
		return make(e.getDirection(), e.getMinParticlesPerSecond(), e.getMaxParticlesPerSecond(),
		            e.getMinStartColor(), e.getMaxStartColor(), e.getMinLifeTime(), e.getMaxLifeTime(),
		            e.getMaxAngleDegrees());
	};
	// The create methods are not const but change nothing in the node, so calling them from this
	// const method leaves it as it was.
	auto* self = const_cast<CParticleSystemSceneNode*>(this);
	switch (e.getType())
	{
	case EPET_POINT:
		return tail([&](auto... a) { return self->createPointEmitter(a...); });
	case EPET_BOX:
	{
		// The casts in these cases rely on getType naming the actual class.
		const auto& b = static_cast<const CParticleBoxEmitter&>(e);
		return tail([&](auto... a) { return self->createBoxEmitter(b.getBox(), a...); });
	}
	case EPET_CYLINDER:
	{
		const auto& c = static_cast<const CParticleCylinderEmitter&>(e);
		return tail(
		    [&](auto... a)
		    {
			    return self->createCylinderEmitter(c.getCenter(), c.getRadius(), c.getNormal(), c.getLength(),
			                                       c.getOutlineOnly(), a...);
		    });
	}
	case EPET_RING:
	{
		const auto& r = static_cast<const CParticleRingEmitter&>(e);
		return tail(
		    [&](auto... a)
		    { return self->createRingEmitter(r.getCenter(), r.getRadius(), r.getRingThickness(), a...); });
	}
	case EPET_SPHERE:
	{
		const auto& s = static_cast<const CParticleSphereEmitter&>(e);
		return tail([&](auto... a) { return self->createSphereEmitter(s.getCenter(), s.getRadius(), a...); });
	}
	case EPET_MESH:
	{
		const auto& m = static_cast<const CParticleMeshEmitter&>(e);
		// The mesh create methods take direction in the middle of their own values, so it is split
		// off from the shared ones here.
		return tail(
		    [&](const core::vector3df& dir, auto... a)
		    {
			    // The mesh itself is not copied; both emitters use the same one.
			    return self->createMeshEmitter(const_cast<IMesh*>(m.getMesh()), m.getUseNormalDirection(),
			                                   dir, m.getNormalDirectionModifier(), m.getMBNumber(),
			                                   m.getEveryMeshVertex(), a...);
		    });
	}
	case EPET_ANIMATED_MESH:
	{
		const auto& m = static_cast<const CParticleAnimatedMeshSceneNodeEmitter&>(e);
		return tail(
		    [&](const core::vector3df& dir, auto... a)
		    {
			    // The copy keeps emitting from the same animated node as the source.
			    return self->createAnimatedMeshSceneNodeEmitter(
			        const_cast<IAnimatedMeshSceneNode*>(m.getAnimatedMeshSceneNode()),
			        m.getUseNormalDirection(), dir, m.getNormalDirectionModifier(), m.getMBNumber(),
			        m.getEveryMeshVertex(), a...);
		    });
	}
	default:
		return nullptr;
	}
}

ISceneNode* CParticleSystemSceneNode::clone()
{
	core::vector3df euler;
	// The constructor takes the rotation as angles and builds its quaternion from them, hence this
	// conversion.
	RelativeRotation.toEuler(euler);
	// No default emitter is requested, because the copy gets one below only if the source has one.
	auto* nb = new CParticleSystemSceneNode(false, ID, RelativeTranslation, euler, RelativeScale);
	nb->cloneMembers(this);
	nb->Buffer->Material = Buffer->Material;
	// Affectors are shared, not copied, so a setting changed through one node also acts on the
	// other.
	for (IParticleAffector* a : AffectorList)
		nb->addAffector(a);
	nb->ParticleSize = ParticleSize;
	// Living particles are not carried over. A nonzero time lets the copy's first pass emit at
	// once instead of only noting the time.
	nb->LastEmitTime = LastEmitTime;
	nb->ParticlesAreGlobal = ParticlesAreGlobal;
	if (IParticleEmitter* e = cloneEmitter())
	{
		nb->setEmitter(e);
		e->drop();
	}
	return nb;
}
} // namespace zov::scene
