#pragma once
// Draws a level's static scenery: textured quads in layers read from the
// layer geometry file. Per frame only the quads listed for the screen block
// under the camera centre are copied (when the block changes) into one shared
// buffer; between layer groups and after the last the level draws its actors.
#include "3D/ILevelLayerHost.h"
#include "scene/ISceneNode.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

#include <cstdint>
#include <vector>

struct LayerGeometry;

class VKLevelSceneNode : public zov::scene::ISceneNode
{
public:
	static constexpr zov::scene::ESCENE_NODE_TYPE SceneNodeType =
	    static_cast<zov::scene::ESCENE_NODE_TYPE>(zov::scene::MAKE_ZOV_ID('v', 'k', 't', 'x'));

	struct VertexData
	{
		float x, y, u, v;
	};

	VKLevelSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id,
	                 ILevelLayerHost* level,
	                 const zov::core::vector3df& position = zov::core::vector3df(0, 0, 0),
	                 const zov::core::quaternion& rotation = zov::core::quaternion(),
	                 const zov::core::vector3df& scale = zov::core::vector3df(1.f, 1.f, 1.f));
	~VKLevelSceneNode() override;

	// A null or empty name loads nothing and succeeds. A file that cannot be
	// read or is malformed, or a texture that cannot be had, is logged with
	// the file's name and fails, leaving the node empty.
	bool LoadLevelData(const char* fileName);
	// A node under the scene's root holding the level's scenery from the
	// file, in world pixels with y growing downwards like the actors (the 2D
	// pass has y growing upwards); null, and nothing left in the scene, when
	// the file cannot be loaded.
	static VKLevelSceneNode* LoadForLevel(zov::scene::ISceneManager* mgr, ILevelLayerHost* level,
	                                      const char* fileName);
	// Out of the scene and dropped; the pointer is cleared.
	static void Release(VKLevelSceneNode*& node);

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;

	// Block under (x, y), or -1 outside the grid.
	int GetScreenBlockIndex(float x, float y) const;
	// Quads of the layer in the current block and their first vertex; 0 and
	// null before any block was chosen.
	int GetOptimizedBlkBuffer(int layer, const zov::video::S3DVertex*& vertices) const;
	void RefreshOptimizedBlkBuffer();
	void AppendQuad(const zov::video::SMaterial& material, const zov::video::S3DVertex* vertices,
	                int vertexCount, const zov::u16* indices, int indexCount, int layer);

	bool GetLayerViewStatus(int group) const;
	void SetLayerViewStatus(int group, bool shown);
	const float* GetLevelExtent() const { return m_extent; }
	int GetCurrentBlock() const { return m_curBlock; }
	int GetLayerCount() const { return static_cast<int>(m_layerVertices.size()); }

	zov::u32 getMaterialCount() const override { return static_cast<zov::u32>(m_materials.size()); }
	zov::video::SMaterial* getMaterial(zov::u32 i) override;
	const zov::core::aabbox3df& getBoundingBox() const override { return m_box; }
	zov::scene::ESCENE_NODE_TYPE getType() const override { return SceneNodeType; }
	using zov::scene::ISceneNode::clone;
	virtual zov::scene::ISceneNode* clone(zov::scene::ISceneNode* newParent,
	                                      zov::scene::ISceneManager* newManager);

	void ClearMeshBuffers();

private:
	bool LoadGeometry(const char* fileName, const LayerGeometry& geometry);
	void BuildBuffers(const LayerGeometry& geometry);

	ILevelLayerHost* m_level;
	std::vector<zov::video::SMaterial> m_materials;
	std::vector<uint8_t> m_layerBytes;
	std::vector<uint8_t> m_layerGroups;
	std::vector<bool> m_groupShown;
	zov::core::aabbox3df m_box{-1, -1, -1, 1, 1, 1};
	int32_t m_header = 0;
	int32_t m_textureCount = 0;
	int32_t m_layerCount = 0;
	float m_extent[4] = {0, 0, 0, 0};
	int32_t m_blocksAcross = 0;
	int32_t m_blocksDown = 0;
	float m_originX = 0, m_originY = 0, m_blockWidth = 0, m_blockHeight = 0;
	// Per layer, per block: quad indices.
	std::vector<std::vector<std::vector<uint16_t>>> m_blockLists;
	uint8_t m_alpha = 255;
	std::vector<zov::u16> m_indices;
	std::vector<zov::video::S3DVertex> m_vertices;
	int32_t m_curBlock = -1;
	std::vector<int32_t> m_layerOffsets;
	std::vector<std::vector<VertexData>> m_layerVertices;
};
