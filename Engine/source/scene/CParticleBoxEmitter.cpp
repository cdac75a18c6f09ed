/*
 * Emits particles at random positions inside an axis-aligned box, all starting from the same base
 * Direction.
 */
#include "scene/CParticleBoxEmitter.h"

#include "io/IAttributes.h"

namespace zov::scene
{
CParticleBoxEmitter::CParticleBoxEmitter(const core::aabbox3df& box, const core::vector3df& direction,
                                         u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
                                         video::SColor minStartColor, video::SColor maxStartColor,
                                         u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleEmitterBase(direction, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                           maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees),
      Box(box)
{
}

void CParticleBoxEmitter::emitBatch(u32 now, u32 count)
{
	const core::vector3df extent = Box.getExtent();
	for (u32 i = 0; i < count; ++i)
	{
		// Each axis gets its own draw from the minimum edge upwards; on an axis without extent the
		// particle stays at that edge.
		core::vector3df pos = Box.MinEdge;
		pos.X += drawWithin(extent.X);
		pos.Y += drawWithin(extent.Y);
		pos.Z += drawWithin(extent.Z);
		addParticle(now, pos, Direction);
	}
}

void CParticleBoxEmitter::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	// Stores half the size per axis, the form that deserializeAttributes expects: a box from -3 to
	// 3 is written as 3.
	out->addVector3d("Box", (Box.MaxEdge - Box.MinEdge) * 0.5f);
	writeCommonAttributes(out);
}

s32 CParticleBoxEmitter::deserializeAttributes(s32, io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	const core::vector3df h = in->getAttributeAsVector3d("Box");
	// Builds the box around the origin. A component that is zero or negative falls back to 1, so
	// (2,0,5) gives Y from -1 to 1.
	Box.MinEdge.set(h.X > 0 ? -h.X : -1.f, h.Y > 0 ? -h.Y : -1.f, h.Z > 0 ? -h.Z : -1.f);
	Box.MaxEdge.set(h.X > 0 ? h.X : 1.f, h.Y > 0 ? h.Y : 1.f, h.Z > 0 ? h.Z : 1.f);
	return readCommonAttributes(in);
}
} // namespace zov::scene
