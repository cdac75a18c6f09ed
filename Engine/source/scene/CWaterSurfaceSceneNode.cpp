/*
 * Animates a mesh as water by moving its vertices up and down with a sine along X and a cosine
 * along Z. Two meshes take part: OriginalMesh keeps the rest heights, and Mesh is a private copy
 * that is overwritten. makeCopy sets up the pair, OnRegisterSceneNode moves the copy while the
 * node is visible, and the attribute methods see to it that the rest mesh is the one saved or
 * replaced.
 */
#include "scene/CWaterSurfaceSceneNode.h"

#include "io/IAttributes.h"
#include "os/Timer.h"
#include "scene/IMesh.h"
#include "scene/IMeshCache.h"
#include "scene/IMeshManipulator.h"
#include "scene/ISceneManager.h"
#include "scene/SMesh.h"

#include <algorithm>
#include <cmath>

namespace zov::scene
{
CWaterSurfaceSceneNode::CWaterSurfaceSceneNode(f32 waveHeight, f32 waveSpeed, f32 waveLength, IMesh* mesh,
                                               ISceneManager* mgr, s32 id, const core::vector3df& position,
                                               const core::vector3df& rotation, const core::vector3df& scale)
    : CMeshSceneNode(mesh, id, position, core::quaternion(rotation), scale), WaveLength(waveLength),
      WaveSpeed(waveSpeed), WaveHeight(waveHeight)
{
	makeCopy(mgr);
}

CWaterSurfaceSceneNode::~CWaterSurfaceSceneNode()
{
	if (OriginalMesh)
		OriginalMesh->drop();
}

// Without a mesh, a manipulator or a successful copy, Mesh is left as the shared mesh and
// OriginalMesh is not set, which keeps animateWaterSurface from writing into shared vertices.
void CWaterSurfaceSceneNode::makeCopy(ISceneManager* mgr)
{
	IMeshManipulator* manipulator = mgr ? mgr->getMeshManipulator() : nullptr;
	if (!Mesh || !manipulator)
		return;
	SMesh* copy = manipulator->createMeshCopy(Mesh);
	if (!copy)
		return;
	// The held reference moves to the rest mesh; the copy's creation reference stays with the node.
	OriginalMesh = Mesh;
	Mesh = copy;
}

void CWaterSurfaceSceneNode::OnRegisterSceneNode()
{
	if (IsVisible)
	{
		if (SceneManager)
			SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_AUTOMATIC, nullptr,
			                                       0x7fffffff);
		animateWaterSurface();
		CMeshSceneNode::OnRegisterSceneNode();
	}
}

void CWaterSurfaceSceneNode::animateWaterSurface()
{
	// Without a rest mesh there are no heights to start from; a zero speed or
	// length would turn every height into NaN.
	if (!Mesh || !OriginalMesh || WaveSpeed == 0.f || WaveLength == 0.f)
		return;
	// A larger WaveSpeed makes slower waves: a timer value of 1000 gives a phase of 2 at speed 500
	// and of 1 at speed 1000.
	const f32 time = static_cast<f32>(os::Timer::getTime()) / WaveSpeed;

	const u32 bufferCount = std::min(Mesh->getMeshBufferCount(), OriginalMesh->getMeshBufferCount());
	for (u32 b = 0; b < bufferCount; ++b)
	{
		IMeshBuffer* moving = Mesh->getMeshBuffer(b);
		const IMeshBuffer* rest = OriginalMesh->getMeshBuffer(b);
		if (!moving || !rest)
			continue;
		const u32 count = std::min(moving->getVertexCount(), rest->getVertexCount());
		for (u32 i = 0; i < count; ++i)
		{
			const core::vector3df& p = rest->getPosition(i);
			// Starting from the rest height each time keeps errors from adding up, and the offset
			// stays within twice WaveHeight. At time 0 a vertex with X and Z of 0 is raised by
			// exactly WaveHeight, since sin(0) is 0 and cos(0) is 1.
			moving->getPosition(i).Y = p.Y + std::sin(p.X / WaveLength + time) * WaveHeight +
			                           std::cos(p.Z / WaveLength + time) * WaveHeight;
		}
	}

	if (SceneManager)
		if (IMeshManipulator* manipulator = SceneManager->getMeshManipulator())
			manipulator->recalculateNormals(Mesh, false, false);
}

void CWaterSurfaceSceneNode::serializeAttributes(io::IAttributes* out,
                                                 io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	out->addFloat("WaveLength", WaveLength);
	out->addFloat("WaveSpeed", WaveSpeed);
	out->addFloat("WaveHeight", WaveHeight);
	CMeshSceneNode::serializeAttributes(out, options);
	// The file names the mesh at rest, not the private copy.
	const c8* name = (SceneManager && OriginalMesh)
	                     ? SceneManager->getMeshCache()->getMeshFilename(OriginalMesh)
	                     : nullptr;
	// Must follow the base class call, so that whatever it writes under the same name is replaced.
	out->setAttribute("Mesh", name ? name : "");
}

void CWaterSurfaceSceneNode::deserializeAttributes(io::IAttributes* in,
                                                   io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	WaveLength = in->getAttributeAsFloat("WaveLength");
	WaveSpeed = in->getAttributeAsFloat("WaveSpeed");
	WaveHeight = in->getAttributeAsFloat("WaveHeight");

	// Undoes makeCopy before the base class reads its attributes: the copy is released and the
	// node holds the rest mesh again. Otherwise a mesh set there would displace the copy while
	// OriginalMesh still pointed to the old rest mesh.
	if (Mesh && OriginalMesh)
	{
		Mesh->drop();
		Mesh = OriginalMesh;
		OriginalMesh = nullptr;
	}

	CMeshSceneNode::deserializeAttributes(in, options);

	if (Mesh && !OriginalMesh)
		makeCopy(SceneManager);
}
} // namespace zov::scene
