#pragma once

// What the mesh and animated-mesh emitters share: the choice of vertices
// (every vertex, or one of a buffer per particle) and of their velocity
// (the direction, or the vertex normal scaled by a modifier).
#include "scene/CParticleEmitterBase.h"

namespace zov::scene
{
class IMesh;

class CParticleVertexEmitterBase : public CParticleEmitterBase
{
public:
	CParticleVertexEmitterBase(bool useNormalDirection, const core::vector3df& direction,
	                           f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex,
	                           u32 minParticlesPerSecond, u32 maxParticlesPerSecond,
	                           const video::SColor& minStartColor, const video::SColor& maxStartColor,
	                           u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees);

	void setUseNormalDirection(bool useNormalDirection) { UseNormalDirection = useNormalDirection; }
	void setNormalDirectionModifier(f32 modifier) { NormalDirectionModifier = modifier; }
	void setEveryMeshVertex(bool everyMeshVertex) { EveryMeshVertex = everyMeshVertex; }
	bool isUsingNormalDirection() const { return UseNormalDirection; }
	f32 getNormalDirectionModifier() const { return NormalDirectionModifier; }
	bool getEveryMeshVertex() const { return EveryMeshVertex; }
	bool getUseNormalDirection() const { return UseNormalDirection; }
	s32 getMBNumber() const { return MBNumber; }

protected:
	// Count iterations over the mesh; a random buffer is drawn among the
	// BufferCount recorded when the mesh was set.
	void emitFromMesh(const IMesh* mesh, u32 now, u32 count);

	u32 BufferCount = 0;

private:
	bool UseNormalDirection;
	f32 NormalDirectionModifier;
	s32 MBNumber;
	bool EveryMeshVertex;
};
} // namespace zov::scene
