/*
 * Gathers indexed triangles by material in three parallel arrays: entry i of each holds the
 * material, vertices and indices of one batch. AppendQuad finds or opens the batch and copies the
 * quad into it. render and renderIMM both draw through drawBatches, but with different depth write
 * settings. Batches outlive drawing, so ClearMeshBuffers has to run before the next set of quads,
 * or the old ones are drawn again. In immediate mode AppendQuad may itself draw, so the driver
 * must be ready for that.
 */
#include "3D/VKTextSceneNode.h"

#include "core/zovAssert.h"
#include "scene/ISceneManager.h"
#include "video/EDriverOptions.h"
#include "video/IVideoDriver.h"

using namespace zov;

namespace
{
// 16-bit indices address at most this many vertices in one batch.
constexpr u32 MaxBatchVertices = 0x10000;
} // namespace

VKTextSceneNode::VKTextSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id,
                                 const core::vector3df& position, const core::quaternion& rotation,
                                 const core::vector3df& scale)
    : ISceneNode(parent, mgr, id, position, rotation, scale),
      m_Box(core::vector3df(-1.f, -1.f, -1.f), core::vector3df(1.f, 1.f, 1.f))
{
}

VKTextSceneNode::~VKTextSceneNode() = default;

void VKTextSceneNode::AppendQuad(const video::SMaterial& material, video::S3DVertex* vertices,
                                 u32 vertexCount, const u16* indices, u32 indexCount)
{
	if (!vertices || !indices || vertexCount == 0 || indexCount == 0 || vertexCount > MaxBatchVertices)
		return;

	// A find equal to the array size means that no batch has this material yet.
	u32 find = m_MeshMatBufs.size();
	for (u32 i = 0; i < m_MeshMatBufs.size(); ++i)
		if (m_MeshMatBufs[i] == material)
		{
			find = i;
			break;
		}

	if (m_CacheMode == CACHE_MODE_IMMEDIATE && !m_MeshMatBufs.empty())
	{
		// A new material, or a batch its 16-bit indices cannot extend: draw what
		// is there and start again in batch 0.
		const bool full =
		    find < m_MeshMatBufs.size() && m_MeshVerticeBufs[find].size() + vertexCount > MaxBatchVertices;
		if (find == m_MeshMatBufs.size() || full)
		{
			// Only batch 0 is emptied after the draw, which relies on immediate mode never holding
			// more than one batch.
			renderIMM();
			m_MeshMatBufs[0] = material;
			m_MeshVerticeBufs[0].set_used(0);
			m_MeshIndexBufs[0].set_used(0);
			find = 0;
		}
	}
	else if (find == m_MeshMatBufs.size())
	{
		if (m_CacheMode != CACHE_MODE_BATCHES && m_CacheMode != CACHE_MODE_IMMEDIATE)
			return;
		// The three arrays must grow together, since one index is used for all of them.
		m_MeshMatBufs.push_back(material);
		ZOV_ASSERT(find + 1 == m_MeshMatBufs.size());
		ZOV_ASSERT(m_MeshIndexBufs.size() == m_MeshVerticeBufs.size());
		m_MeshVerticeBufs.push_back(core::array<video::S3DVertex>());
		m_MeshIndexBufs.push_back(core::array<u16>());
		if (m_MeshMatBufs.size() > m_CacheMaxUsed)
			m_CacheMaxUsed = m_MeshMatBufs.size();
	}
	else if (m_MeshVerticeBufs[find].size() + vertexCount > MaxBatchVertices)
	{
		// The batch's 16-bit indices cannot address more vertices: the quad is dropped.
		return;
	}

	core::array<video::S3DVertex>& batchVertices = m_MeshVerticeBufs[find];
	core::array<u16>& batchIndices = m_MeshIndexBufs[find];
	const u32 base = batchVertices.size();
	// Reserves twice what is needed, so that a run of quads does not reallocate each time: 8
	// vertices plus 4 reserves room for 24.
	if (batchVertices.allocated_size() < base + vertexCount)
		batchVertices.reallocate((base + vertexCount) * 2);
	if (batchIndices.allocated_size() < batchIndices.size() + indexCount)
		batchIndices.reallocate((batchIndices.size() + indexCount) * 2);
	for (u32 i = 0; i < vertexCount; ++i)
	{
		// This changes the caller's own array: appending the same vertices twice from z 0 stores
		// them at -0.01 and then at -0.02.
		vertices[i].Pos.Z -= 0.01f;
		batchVertices.push_back(vertices[i]);
	}
	// Indices come in relative to the quad and are shifted to its place in the batch: with 8
	// vertices already there, 0, 1, 2 become 8, 9, 10. The size checks above keep the sum within
	// 65535, so the cast loses nothing.
	for (u32 i = 0; i < indexCount; ++i)
		batchIndices.push_back(static_cast<u16>(indices[i] + base));
}

void VKTextSceneNode::drawBatches(bool transparentZWrite)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	driver->setOption(video::EDO_TRANSPARENT_ZWRITE, transparentZWrite);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	// Maps the layer's alpha from 0..255 to 0..1, so 128 gives about 0.502; it reaches the
	// renderer as a material parameter, and the vertex colours stay as they were.
	const f32 alpha = static_cast<f32>(m_LayerAlpha) / 255.f;
	for (u32 i = 0; i < m_MeshMatBufs.size(); ++i)
	{
		const core::array<u16>& batchIndices = m_MeshIndexBufs[i];
		const core::array<video::S3DVertex>& batchVertices = m_MeshVerticeBufs[i];
		m_MeshMatBufs[i].setParam3(alpha);
		driver->setMaterial(m_MeshMatBufs[i]);
		// Set again after the material, so that the caller's choice is the one in force for the
		// draw call.
		driver->setOption(video::EDO_TRANSPARENT_ZWRITE, transparentZWrite);
		// Fewer than three indices make no triangle; this also passes over a batch that was
		// emptied but kept.
		if (batchIndices.size() < 3 || batchVertices.empty())
			continue;
		// The driver takes a triangle count: 6 indices give 2.
		driver->drawVertexPrimitiveList(batchVertices.const_pointer(), batchIndices.const_pointer(), 0,
		                                batchVertices.size(), batchIndices.size() / 3, video::EVT_STANDARD,
		                                scene::EPT_TRIANGLES, video::EIT_16BIT, nullptr);
	}
}

void VKTextSceneNode::render(void*)
{
	drawBatches(true);
}

bool VKTextSceneNode::PrepareRepeatingBackdrop()
{
	// Only batch 0 is looked at, and it needs the four corners of a quad.
	if (m_MeshMatBufs.empty() || m_MeshVerticeBufs[0].size() < 4)
		return false;
	video::SMaterial& material = m_MeshMatBufs[0];
	video::ITexture* texture = material.getTexture(0);
	if (!texture)
		return false;
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_ZWRITE_ENABLE, true);
	material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	// Wrapping is a property of the texture, not of the material, so it also changes for other
	// users of this texture.
	if (texture->getWrapS() != video::ETC_REPEAT)
		texture->setWrapS(video::ETC_REPEAT);
	if (texture->getWrapT() != video::ETC_REPEAT)
		texture->setWrapT(video::ETC_REPEAT);
	return true;
}

// Does nothing in cache mode 0, whose batches wait for render.
void VKTextSceneNode::renderIMM()
{
	if (m_CacheMode == CACHE_MODE_BATCHES || m_MeshMatBufs.empty())
		return;
	drawBatches(false);
}

void VKTextSceneNode::ClearMeshBuffers()
{
	if (m_CacheMode != CACHE_MODE_IMMEDIATE)
	{
		m_CacheMaxUsed = 0;
		m_MeshMatBufs.clear();
		m_MeshVerticeBufs.clear();
		m_MeshIndexBufs.clear();
		return;
	}
	ZOV_ASSERT(m_MeshMatBufs.size() <= 1);
	if (m_MeshMatBufs.empty())
		return;
	ZOV_ASSERT(m_MeshVerticeBufs.size() == 1);
	ZOV_ASSERT(m_MeshIndexBufs.size() == 1);
	// A quad whose material differs from this blank one makes AppendQuad call renderIMM on the
	// empty batch, which drawBatches then skips.
	m_MeshMatBufs[0] = video::SMaterial();
	m_MeshVerticeBufs[0].set_used(0);
	m_MeshIndexBufs[0].set_used(0);
}

void VKTextSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, scene::ERP_AUTOMATIC, nullptr,
		                                       0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

// The pointer leads into the material array, so it must not be kept across an AppendQuad that adds
// a batch or a ClearMeshBuffers.
video::SMaterial* VKTextSceneNode::getMaterial(u32 i)
{
	ZOV_ASSERT(i < getMaterialCount());
	return &m_MeshMatBufs[i];
}

scene::ISceneNode* VKTextSceneNode::clone(scene::ISceneNode* newParent, scene::ISceneManager* newManager)
{
	// With no new parent the copy becomes a sibling of this node.
	if (!newParent)
		newParent = Parent;
	if (!newManager)
		newManager = SceneManager;
	VKTextSceneNode* copy =
	    new VKTextSceneNode(newParent, newManager, ID, RelativeTranslation, RelativeRotation, RelativeScale);
	copy->cloneMembers(this);
	copy->setSceneManager(newManager);
	// The parent holds the node; without one the caller keeps the creation reference.
	if (newParent)
		copy->drop();
	return copy;
}
