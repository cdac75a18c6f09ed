/*
 * Emits particles from the vertices of an animated mesh in its current pose:
 * setAnimatedMeshSceneNode stores the node and its mesh, and emitBatch picks the frame to pass to
 * emitFromMesh.
 */
#include "scene/CParticleAnimatedMeshSceneNodeEmitter.h"

#include "scene/IAnimatedMesh.h"
#include "scene/IAnimatedMeshSceneNode.h"
#include "scene/IMesh.h"

#include <cmath>

namespace zov::scene
{
CParticleAnimatedMeshSceneNodeEmitter::CParticleAnimatedMeshSceneNodeEmitter(
    IAnimatedMeshSceneNode* node, bool useNormalDirection, const core::vector3df& direction,
    f32 normalDirectionModifier, s32 mbNumber, bool everyMeshVertex, u32 minParticlesPerSecond,
    u32 maxParticlesPerSecond, const video::SColor& minStartColor, const video::SColor& maxStartColor,
    u32 lifeTimeMin, u32 lifeTimeMax, s32 maxAngleDegrees)
    : CParticleVertexEmitterBase(useNormalDirection, direction, normalDirectionModifier, mbNumber,
                                 everyMeshVertex, minParticlesPerSecond, maxParticlesPerSecond, minStartColor,
                                 maxStartColor, lifeTimeMin, lifeTimeMax, maxAngleDegrees)
{
	setAnimatedMeshSceneNode(node);
}

void CParticleAnimatedMeshSceneNodeEmitter::setAnimatedMeshSceneNode(IAnimatedMeshSceneNode* node)
{
	// Node, AnimatedMesh and BufferCount are replaced together so that they describe the same
	// mesh. Frame 0 supplies the buffer count, and a missing node or mesh gives 0.
	Node = node;
	AnimatedMesh = node ? node->getMesh() : nullptr;
	const IMesh* frame0 = AnimatedMesh ? AnimatedMesh->getMesh(0, 255, -1, -1) : nullptr;
	BufferCount = frame0 ? frame0->getMeshBufferCount() : 0;
}

void CParticleAnimatedMeshSceneNodeEmitter::emitBatch(u32 now, u32 count)
{
	// A node without a mesh has no vertices to emit from.
	if (!Node || !AnimatedMesh)
		return;
	// The node's frame number can be fractional, while getMesh takes a whole frame: 12.7 selects
	// frame 12.
	const s32 frame = static_cast<s32>(std::floor(Node->getFrameNr()));
	const IMesh* mesh = AnimatedMesh->getMesh(frame, 255, Node->getStartFrame(), Node->getEndFrame());
	emitFromMesh(mesh, now, count);
}
} // namespace zov::scene
