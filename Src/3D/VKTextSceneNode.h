#pragma once

// Scene node that collects textured quads into batches, one per distinct
// material, and draws each batch with one indexed draw call. The Graphics
// service appends every sprite, font and HUD quad of a 2D pass to one of these.
#include "core/zovArray.h"
#include "scene/ISceneNode.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

class VKTextSceneNode : public zov::scene::ISceneNode
{
public:
	// How quads of a material without a batch are handled.
	enum CACHE_MODE : zov::s32
	{
		// A new batch per material; ClearMeshBuffers frees everything.
		CACHE_MODE_BATCHES = 0,
		// One batch: a quad of another material first draws and empties it.
		CACHE_MODE_IMMEDIATE = 1
		// Any other value: quads join existing batches only.
	};

	static constexpr const char* SceneNodeTypeName = "VKTextSceneNode";
	static constexpr zov::scene::ESCENE_NODE_TYPE SceneNodeType =
	    static_cast<zov::scene::ESCENE_NODE_TYPE>(zov::scene::MAKE_ZOV_ID('v', 'k', 't', 'x'));

	VKTextSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id,
	                const zov::core::vector3df& position = zov::core::vector3df(0, 0, 0),
	                const zov::core::quaternion& rotation = zov::core::quaternion(),
	                const zov::core::vector3df& scale = zov::core::vector3df(1.f, 1.f, 1.f));
	~VKTextSceneNode() override;

	void ChangeCacheMode(zov::s32 mode) { m_CacheMode = mode; }
	zov::s32 GetCacheMode() const { return m_CacheMode; }
	void SetLayerAlpha(zov::u8 alpha) { m_LayerAlpha = alpha; }
	zov::u8 GetLayerAlpha() const { return m_LayerAlpha; }

	// Adds a quad (or any indexed triangles) to the batch of its material. The
	// z of the caller's vertices is lowered by 0.01 first, so later quads lie
	// in front of earlier ones.
	void AppendQuad(const zov::video::SMaterial& material, zov::video::S3DVertex* vertices,
	                zov::u32 vertexCount, const zov::u16* indices, zov::u32 indexCount);

	// Draws every batch; neither empties them.
	void render(void* renderData) override;
	void renderIMM();
	// Cache mode 1 keeps its batch's storage; the other modes free everything.
	void ClearMeshBuffers();

	void OnRegisterSceneNode() override;
	const zov::core::aabbox3df& getBoundingBox() const override { return m_Box; }
	zov::video::SMaterial* getMaterial(zov::u32 i) override;
	zov::u32 getMaterialCount() const override { return m_MeshMatBufs.size(); }
	zov::scene::ESCENE_NODE_TYPE getType() const override { return SceneNodeType; }
	using zov::scene::ISceneNode::clone;
	// A new empty layer with this one's id, transform and base members, owned
	// by its parent.
	virtual zov::scene::ISceneNode* clone(zov::scene::ISceneNode* newParent,
	                                      zov::scene::ISceneManager* newManager);

	// Vertex and index counts of batch i, for callers that inspect a layer.
	zov::u32 GetBatchVertexCount(zov::u32 i) const { return m_MeshVerticeBufs[i].size(); }
	zov::u32 GetBatchIndexCount(zov::u32 i) const { return m_MeshIndexBufs[i].size(); }
	const zov::video::S3DVertex* GetBatchVertices(zov::u32 i) const
	{
		return m_MeshVerticeBufs[i].const_pointer();
	}
	const zov::u16* GetBatchIndices(zov::u32 i) const { return m_MeshIndexBufs[i].const_pointer(); }

protected:
	void drawBatches(bool transparentZWrite);
	// The first batch made ready to draw as a repeating, unlit backdrop (its
	// texture wraps both ways); false when there is no quad or no texture.
	bool PrepareRepeatingBackdrop();

	zov::core::array<zov::video::SMaterial> m_MeshMatBufs;
	zov::core::array<zov::core::array<zov::video::S3DVertex>> m_MeshVerticeBufs;
	zov::core::array<zov::core::array<zov::u16>> m_MeshIndexBufs;
	// Vertex and index arrays allocated so far.
	zov::u32 m_CacheMaxUsed = 0;
	zov::core::aabbox3df m_Box;
	zov::s32 m_CacheMode = CACHE_MODE_BATCHES;
	zov::u8 m_LayerAlpha = 255;
};
