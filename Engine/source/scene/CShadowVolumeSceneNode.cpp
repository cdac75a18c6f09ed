/*
 * Builds stencil shadow volumes on the CPU for one mesh and hands them to the driver.
 * updateShadowVolumes merges the mesh's buffers into one position list and one index list, then
 * makes a volume for each dynamic light that casts shadows and is near enough. createShadowVolume
 * turns the edges picked by createZPassVolume into side quads, and both append to the same vertex
 * list. render draws what the last update left. Storage is kept between updates, so the counts,
 * not the container sizes, say how much of it is current.
 */
#include "scene/CShadowVolumeSceneNode.h"

#include "ReplaceHeld.h"
#include "os/Printer.h"
#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"
#include "video/SLight.h"

#include <cmath>

namespace zov::scene
{
CShadowVolumeSceneNode::CShadowVolumeSceneNode(const IMesh* shadowMesh, ISceneNode* parent,
                                               ISceneManager* mgr, s32 id, bool zfailmethod, f32 infinity)
    : IShadowVolumeSceneNode(parent, mgr, id), CasterMesh(shadowMesh), DepthFailMode(zfailmethod),
      ExtrusionDistance(infinity)
{
	if (CasterMesh)
		CasterMesh->grab();
	setAutomaticCulling(EAC_OFF);
}

CShadowVolumeSceneNode::~CShadowVolumeSceneNode()
{
	if (CasterMesh)
		CasterMesh->drop();
}

void CShadowVolumeSceneNode::setShadowMesh(const IMesh* mesh)
{
	replaceHeld(CasterMesh, mesh);
	ReportedBadIndices = false;
}

void CShadowVolumeSceneNode::updateShadowVolumes()
{
	// Cleared before the mesh check, so that an update without a mesh also leaves render with
	// nothing to draw.
	PositionCount = 0;
	IndexCount = 0;
	VolumesUsed = 0;
	if (!CasterMesh)
		return;

	const u32 bufferCount = CasterMesh->getMeshBufferCount();
	// The sums also cover buffers that the second pass skips, so they are upper limits and the
	// writes below stay in bounds.
	std::size_t vertexSum = 0;
	std::size_t indexSum = 0;
	for (u32 b = 0; b < bufferCount; ++b)
		if (const IMeshBuffer* buffer = CasterMesh->getMeshBuffer(b))
		{
			vertexSum += buffer->getVertexCount();
			indexSum += buffer->getIndexCount();
		}
	// Never shrinks: the storage is reused from update to update.
	if (MeshPositions.size() < vertexSum)
		MeshPositions.resize(vertexSum);
	if (MeshIndices.size() < indexSum)
		MeshIndices.resize(indexSum);

	for (u32 b = 0; b < bufferCount; ++b)
	{
		const IMeshBuffer* buffer = CasterMesh->getMeshBuffer(b);
		if (!buffer || buffer->getIndexType() != video::EIT_16BIT)
			continue;
		const u32 vertexCount = buffer->getVertexCount();
		const u32 indexCount = buffer->getIndexCount();
		const u16* indices = buffer->getIndices();
		bool valid = indices || indexCount == 0;
		for (u32 i = 0; valid && i < indexCount; ++i)
			valid = indices[i] < vertexCount;
		// An index past the buffer's vertices would read another buffer's
		// positions, or none: such a buffer casts no shadow.
		if (!valid)
		{
			if (!ReportedBadIndices)
				os::Printer::log("Shadow volume: a mesh buffer has indices past its vertices", ELL_WARNING);
			ReportedBadIndices = true;
			continue;
		}
		// Must run before the positions are appended, while PositionCount is still the number of
		// earlier vertices. After a buffer of 100 vertices, index 3 of the next one becomes 103.
		for (u32 i = 0; i < indexCount; ++i)
			MeshIndices[static_cast<std::size_t>(IndexCount++)] =
			    indices[i] + static_cast<u32>(PositionCount);
		for (u32 v = 0; v < vertexCount; ++v)
			MeshPositions[static_cast<std::size_t>(PositionCount++)] = buffer->getPosition(v);
	}

	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	const u32 lightCount = driver ? driver->getDynamicLightCount() : 0;
	if (lightCount == 0)
		return;

	const core::matrix4 parentTransform = Parent ? Parent->getAbsoluteTransformation() : core::matrix4();
	core::matrix4 toCaster;
	if (!parentTransform.getInverse(toCaster))
		toCaster = parentTransform;
	const core::vector3df parentPosition = parentTransform.getTranslation();

	for (u32 i = 0; i < lightCount; ++i)
	{
		const video::SLight* light = driver->getDynamicLight(i);
		if (!light || !light->CastShadows)
			continue;
		core::vector3df position = light->Position;
		// Squared form of a distance over twice the radius: a radius of 50 gives 50 * 50 * 4 =
		// 10000, so lights more than 100 units from the parent are skipped.
		if (position.getDistanceFromSQ(parentPosition) > light->Radius * light->Radius * 4.f)
			continue;
		toCaster.transformVect(position);
		createShadowVolume(position);
	}
}

void CShadowVolumeSceneNode::createShadowVolume(const core::vector3df& light)
{
	// Five vertices per index give a mesh of 12 triangles (36 indices) room for 180. A picked face
	// asks for 18 for its three side quads and 6 more for caps, so the checks on Count drop
	// whatever no longer fits.
	const s32 capacity = IndexCount * 5;
	if (static_cast<std::size_t>(VolumesUsed) < Volumes.size())
	{
		SShadowVolume& reused = Volumes[static_cast<std::size_t>(VolumesUsed)];
		if (reused.Capacity < capacity)
		{
			reused.Positions.assign(static_cast<std::size_t>(capacity), core::vector3df(0, 0, 0));
			reused.Capacity = capacity;
		}
		reused.Count = 0;
	}
	else
	{
		SShadowVolume fresh;
		fresh.Positions.assign(static_cast<std::size_t>(capacity), core::vector3df(0, 0, 0));
		fresh.Capacity = capacity;
		Volumes.push_back(std::move(fresh));
	}
	// Taken only after the push_back above, which may move the elements and leave an earlier
	// reference dangling.
	SShadowVolume& volume = Volumes[static_cast<std::size_t>(VolumesUsed++)];

	const s32 faceCount = IndexCount / 3;
	if (EdgeList.size() < static_cast<std::size_t>(faceCount) * 6)
		EdgeList.resize(static_cast<std::size_t>(faceCount) * 6);

	s32 edgeCount = 0;
	createZPassVolume(faceCount, edgeCount, light, volume, DepthFailMode);

	// The quads use the light as given, even where the face test had to nudge it.
	const core::vector3df offset = light * ExtrusionDistance;
	for (s32 e = 0; e < edgeCount; ++e)
	{
		if (volume.Positions.empty() || volume.Count >= volume.Capacity - 5)
			continue;
		const core::vector3df& a = MeshPositions[EdgeList[static_cast<std::size_t>(2 * e)]];
		const core::vector3df& b = MeshPositions[EdgeList[static_cast<std::size_t>(2 * e + 1)]];
		core::vector3df* out = &volume.Positions[static_cast<std::size_t>(volume.Count)];
		out[0] = a;
		out[1] = b;
		out[2] = a - offset;
		out[3] = b;
		out[4] = b - offset;
		out[5] = a - offset;
		volume.Count += 6;
	}
}

void CShadowVolumeSceneNode::createZPassVolume(s32 faceCount, s32& edgeCount, const core::vector3df& light,
                                               SShadowVolume& volume, bool caps)
{
	// With the light at the caster's origin each dot product below would be 0 and no face would be
	// rejected, so L gets a small direction of its own.
	core::vector3df L = light * ExtrusionDistance;
	if (std::fabs(L.X) <= 1e-6f && std::fabs(L.Y) <= 1e-6f && std::fabs(L.Z) <= 1e-6f)
		L.set(0.0001f, 0.0001f, 0.0001f);

	for (s32 t = 0; t < faceCount; ++t)
	{
		const u32 i0 = MeshIndices[static_cast<std::size_t>(3 * t)];
		const u32 i1 = MeshIndices[static_cast<std::size_t>(3 * t + 1)];
		const u32 i2 = MeshIndices[static_cast<std::size_t>(3 * t + 2)];
		const core::vector3df& p0 = MeshPositions[i0];
		const core::vector3df& p1 = MeshPositions[i1];
		const core::vector3df& p2 = MeshPositions[i2];

		core::vector3df normal = (p1 - p0).crossProduct(p2 - p0);
		normal.normalize();
		// Keeps faces turned away from L or edge-on to it. With L = (0, 1000, 0), a normal of (0,
		// 1, 0) gives 1000 and is skipped, while (0, -1, 0) gives -1000 and stays.
		if (normal.dotProduct(L) > 0.f)
			continue;

		const u32 edges[6] = {i0, i1, i1, i2, i2, i0};
		// An edge shared by two kept faces is stored twice, so createShadowVolume tries to add a
		// quad for both.
		for (u32 k = 0; k < 6; ++k)
			EdgeList[static_cast<std::size_t>(2 * edgeCount) + k] = edges[k];
		edgeCount += 3;

		if (caps && !volume.Positions.empty() && volume.Count < volume.Capacity - 5)
		{
			core::vector3df* out = &volume.Positions[static_cast<std::size_t>(volume.Count)];
			// The near cap reverses the winding and the far cap keeps it, so the two ends face
			// opposite ways.
			out[0] = p0;
			out[1] = p2;
			out[2] = p1;
			out[3] = p0 - L;
			out[4] = p1 - L;
			out[5] = p2 - L;
			volume.Count += 6;
		}
	}
}

void CShadowVolumeSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible)
		return;
	if (SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_SHADOW, nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CShadowVolumeSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || VolumesUsed == 0)
		return;
	driver->setTransform(video::ETS_WORLD, Parent ? Parent->getAbsoluteTransformation() : core::matrix4());
	for (s32 i = 0; i < VolumesUsed; ++i)
	{
		// Volumes may hold more entries than VolumesUsed, left from updates with more lights;
		// those are stale and are not drawn.
		const SShadowVolume& volume = Volumes[static_cast<std::size_t>(i)];
		driver->drawStencilShadowVolume(volume.Positions.data(), volume.Count, DepthFailMode);
	}
}
} // namespace zov::scene
