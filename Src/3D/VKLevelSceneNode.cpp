/*
 * Draws the level's scenery layers, limited to the quads listed for the grid block under the
 * camera centre. Loading turns a geometry file into per-layer vertices, materials and block lists,
 * then sizes one shared vertex and index buffer for the fullest block. Rendering refills the
 * vertices when the camera enters another block, draws each layer from its slice, and calls the
 * level after each group so that actors appear between groups. Layer data sits in parallel arrays
 * indexed by layer, while visibility is kept per group.
 */
#include "3D/VKLevelSceneNode.h"
#include "3D/VKMaterialRenderers.h"

#include "3D/TextureCache.h"
#include "3D/VK2DSceneNode.h"
#include "Common/CFileStream.h"
#include "Common/ErrorLog.h"
#include "Game/LevelData/LayerGeometryReader.h"
#include "core/zovAssert.h"
#include "scene/ISceneManager.h"
#include "video/EDriverOptions.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace zov;

namespace
{
// Material type of "VK vertex alpha trans".
constexpr u8 NearestFilter = 0;

video::S3DVertex WhiteVertex()
{
	return video::S3DVertex(0, 0, 0, 0, 0, 0, video::SColor(0xFFFFFFFFu), 0, 0);
}
} // namespace

VKLevelSceneNode::VKLevelSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id,
                                   ILevelLayerHost* level, const core::vector3df& position,
                                   const core::quaternion& rotation, const core::vector3df& scale)
    : ISceneNode(parent, mgr, id, position, rotation, scale), m_level(level)
{
	ZOV_ASSERT(level);
}

VKLevelSceneNode::~VKLevelSceneNode()
{
	ClearMeshBuffers();
}

// Gives null when loading fails. The y scale of -1 flips the level vertically for the scene.
VKLevelSceneNode* VKLevelSceneNode::LoadForLevel(zov::scene::ISceneManager* mgr, ILevelLayerHost* level,
                                                 const char* fileName)
{
	auto* node =
	    new VKLevelSceneNode(mgr->getRootSceneNode(), mgr, -1, level, {0.f, 0.f, 0.f}, {}, {1.f, -1.f, 1.f});
	if (!node->LoadLevelData(fileName))
		Release(node);
	return node;
}

void VKLevelSceneNode::Release(VKLevelSceneNode*& node)
{
	if (!node)
		return;
	// remove ends the parent's hold on the node and drop gives up the creator's reference; both
	// are needed.
	node->remove();
	node->drop();
	node = nullptr;
}

bool VKLevelSceneNode::LoadLevelData(const char* fileName)
{
	// A null or empty name counts as success and loads nothing.
	if (!fileName || !*fileName)
		return true;
	CFileStream file;
	if (!file.RequestRead(fileName))
	{
		LogError("layer geometry %s: cannot be read", fileName);
		return false;
	}
	LayerGeometry geometry;
	std::string error;
	if (!LayerGeometryReader::Read(file.GetBuffer(), file.GetLength(), geometry, error))
	{
		LogError("layer geometry %s: %s", fileName, error.c_str());
		return false;
	}
	if (!LoadGeometry(fileName, geometry))
	{
		ClearMeshBuffers();
		return false;
	}
	return true;
}

bool VKLevelSceneNode::LoadGeometry(const char* fileName, const LayerGeometry& geometry)
{
	// Old geometry goes first, so a texture that fails to load leaves the node empty instead of
	// showing the previous scenery.
	ClearMeshBuffers();
	std::vector<video::SMaterial> textures(geometry.textureNames.size());
	for (std::size_t i = 0; i < textures.size(); ++i)
	{
		std::string name = geometry.textureNames[i];
		// Only a leading capital is changed: Data/a.png is requested as data/a.png.
		if (!name.empty() && name[0] == 'D')
			name[0] = 'd';
		video::ITexture* texture = TextureCache::GetSingletonPtr()->getTexture(name.c_str());
		if (!texture)
		{
			LogError("layer geometry %s: texture %s cannot be loaded", fileName, name.c_str());
			return false;
		}
		textures[i].setTexture(0, texture);
		// Filter and wrap are set on the driver's texture itself, so they apply to other users of
		// the same texture too.
		texture->setMinFilter(NearestFilter);
		texture->setMagFilter(NearestFilter);
		texture->setWrap(video::ETC_CLAMP);
		textures[i].setFlag(video::EMF_WIREFRAME, g_bWireMode);
	}

	m_header = geometry.header;
	m_textureCount = static_cast<int32_t>(geometry.textureNames.size());
	m_layerCount = static_cast<int32_t>(geometry.layers.size());
	for (int l = 0; l < m_layerCount; ++l)
	{
		const LayerGeometry::Layer& layer = geometry.layers[l];
		// A layer without quads keeps a default material.
		if (layer.QuadCount() == 0)
		{
			// Zero vertices still make the arrays grow, so index l stays valid in each of them.
			AppendQuad(video::SMaterial(), nullptr, 0, nullptr, 0, l);
			continue;
		}
		video::SMaterial& material = textures[layer.texture];
		material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(VKMT_VERTEX_ALPHA_TRANS));
		material.setParam1(0);
		for (std::size_t q = 0; q < layer.QuadCount(); ++q)
		{
			video::S3DVertex quad[4];
			for (int v = 0; v < 4; ++v)
			{
				// Quads are runs of four vertices: quad 2 is read from entries 8 to 11.
				const LayerGeometry::Vertex& in = layer.vertices[q * 4 + v];
				quad[v] = video::S3DVertex(in.x, in.y, in.z, 0, 0, 0, video::SColor(0xFFFFFFFFu), in.u, in.v);
			}
			AppendQuad(material, quad, 4, nullptr, 0, l);
		}
	}
	std::copy(geometry.extent.begin(), geometry.extent.end(), m_extent);
	for (const LayerGeometry::Layer& layer : geometry.layers)
	{
		m_layerBytes.push_back(layer.byte);
		m_layerGroups.push_back(layer.group);
		m_blockLists.push_back(layer.blocks);
	}
	// One entry per run of equal group numbers: 0, 0, 1, 2, 2 gives three. Lookups use the group
	// number itself, so a layer numbered outside that range is not drawn.
	for (std::size_t l = 0; l < m_layerGroups.size(); ++l)
		if (l == 0 || m_layerGroups[l] != m_layerGroups[l - 1])
			m_groupShown.push_back(true);
	m_blocksAcross = geometry.blocksAcross;
	m_blocksDown = geometry.blocksDown;
	m_originX = geometry.originX;
	m_originY = geometry.originY;
	m_blockWidth = geometry.blockWidth;
	m_blockHeight = geometry.blockHeight;
	// Comes last because it reads the grid size and layer count set above.
	BuildBuffers(geometry);
	return true;
}

// Sizes the buffers by the block with the most quads over all layers. If two layers list 3 and 5
// quads in one block and 2 and 1 in another, there is room for 8 quads: 32 vertices and 48
// indices.
void VKLevelSceneNode::BuildBuffers(const LayerGeometry& geometry)
{
	std::size_t maxQuads = 0;
	const std::size_t blocks = std::size_t(m_blocksAcross) * std::size_t(m_blocksDown);
	for (std::size_t b = 0; b < blocks && !geometry.layers.empty(); ++b)
	{
		std::size_t sum = 0;
		for (const LayerGeometry::Layer& layer : geometry.layers)
			sum += layer.blocks[b].size();
		maxQuads = std::max(maxQuads, sum);
	}
	m_indices.clear();
	m_indices.reserve(maxQuads * 6);
	// Quad 1 gets the indices 4, 5, 7, 5, 6, 7. Sixteen-bit indices can address at most 16384
	// quads.
	for (std::size_t q = 0; q < maxQuads; ++q)
		for (int corner : {0, 1, 3, 1, 2, 3})
			m_indices.push_back(static_cast<u16>(q * 4 + corner));
	// Colour, z and normal are fixed here; a refresh writes only x, y and the texture coordinates.
	m_vertices.assign(maxQuads * 4, WhiteVertex());
	// The extra entry marks the end of the last layer, so each count is a difference of
	// neighbours.
	m_layerOffsets.assign(m_layerCount + 1, 0);
	// No block is current, which makes the next refresh fill the buffer.
	m_curBlock = -1;
}

// Adds vertices to a layer, keeping only x, y and the texture coordinates. The material of the
// latest call applies to the whole layer, and the index arguments are ignored.
void VKLevelSceneNode::AppendQuad(const video::SMaterial& material, const video::S3DVertex* vertices,
                                  int vertexCount, const u16*, int, int layer)
{
	if (layer < 0)
		return;
	if (m_layerVertices.size() <= std::size_t(layer))
	{
		m_layerVertices.resize(layer + 1);
		m_materials.resize(layer + 1);
	}
	m_materials[layer] = material;
	for (int v = 0; v < vertexCount; ++v)
		m_layerVertices[layer].push_back(
		    {vertices[v].Pos.X, vertices[v].Pos.Y, vertices[v].TCoords.X, vertices[v].TCoords.Y});
}

// Blocks are numbered row by row. With the origin at 0, blocks of 100 x 100 and 4 across, the
// point (250, 120) is in column 2, row 1, so block 6; outside the grid the result is -1.
int VKLevelSceneNode::GetScreenBlockIndex(float x, float y) const
{
	if (m_blockWidth <= 0 || m_blockHeight <= 0)
		return -1;
	// Truncation rounds towards zero, so a point less than one block before the origin still
	// counts as column or row 0.
	const double column = std::trunc((double(x) - m_originX) / m_blockWidth);
	const double row = std::trunc((double(y) - m_originY) / m_blockHeight);
	// Also refuses NaN.
	if (!(column >= 0 && column < m_blocksAcross && row >= 0 && row < m_blocksDown))
		return -1;
	return static_cast<int>(column) + static_cast<int>(row) * m_blocksAcross;
}

// Returns a layer's quad count and points at its first vertex. With offsets 0, 3, 8, layer 1
// starts at vertex 12 and has 5 quads.
int VKLevelSceneNode::GetOptimizedBlkBuffer(int layer, const video::S3DVertex*& vertices) const
{
	vertices = nullptr;
	if (m_curBlock < 0 || m_vertices.empty() || layer < 0 || layer >= m_layerCount)
		return 0;
	vertices = m_vertices.data() + m_layerOffsets[layer] * 4;
	return m_layerOffsets[layer + 1] - m_layerOffsets[layer];
}

void VKLevelSceneNode::RefreshOptimizedBlkBuffer()
{
	if (m_vertices.empty())
		return;
	const core::vector2df centre = m_level->GetLayerCameraCenter();
	const int block = GetScreenBlockIndex(centre.X, centre.Y);
	// Outside the grid the quads of the last valid block stay in use.
	if (block == m_curBlock || block < 0)
		return;
	m_curBlock = block;
	int q = 0;
	for (int l = 0; l < m_layerCount; ++l)
	{
		m_layerOffsets[l] = q;
		const std::vector<VertexData>& source = m_layerVertices[l];
		// The list holds quad numbers within the layer, while q counts on across layers and packs
		// them together. It cannot outrun the buffer, which was sized from the same lists.
		for (uint16_t k : m_blockLists[l][block])
		{
			for (int v = 0; v < 4; ++v)
			{
				video::S3DVertex& out = m_vertices[q * 4 + v];
				const VertexData& in = source[k * 4 + v];
				out.Pos.X = in.x;
				out.Pos.Y = in.y;
				out.TCoords.X = in.u;
				out.TCoords.Y = in.v;
			}
			++q;
		}
	}
	m_layerOffsets[m_layerCount] = q;
}

void VKLevelSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, scene::ERP_AUTOMATIC, nullptr,
		                                       0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void VKLevelSceneNode::render(void*)
{
	// Without layers the level gets no RenderLayer call from here either.
	if (m_layerCount == 0)
		return;
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	driver->setOption(video::EDO_TRANSPARENT_ZWRITE, false);
	// Layers cover one another by drawing order alone, so depth testing is off. Culling is off as
	// well, since a negative y scale reverses the winding.
	for (video::SMaterial& material : m_materials)
		for (video::E_MATERIAL_FLAG flag : {video::EMF_BACK_FACE_CULLING, video::EMF_FRONT_FACE_CULLING,
		                                    video::EMF_LIGHTING, video::EMF_ZBUFFER})
			material.setFlag(flag, false);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	RefreshOptimizedBlkBuffer();

	int group = 0;
	int lastGroup = m_layerGroups.empty() ? 0 : m_layerGroups[0];
	for (int l = 0; l < m_layerCount && !m_layerGroups.empty(); ++l)
	{
		if (m_layerGroups[l] != lastGroup)
		{
			// Comes before the visibility test, so the level is called even for a hidden group.
			// The argument counts groups in drawing order and is not the stored group number.
			m_level->RenderLayer(group, false);
			// The level's drawing may have set another world transform.
			driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
			++group;
			lastGroup = m_layerGroups[l];
		}
		if (!GetLayerViewStatus(m_layerGroups[l]))
			continue;
		video::SMaterial& material = m_materials[l];
		// An alpha of 255 gives exactly 1, which keeps the vertex alpha in the blended renderer;
		// lower values replace it.
		material.setParam3(m_alpha / 255.f);
		driver->setMaterial(material);
		driver->setOption(video::EDO_TRANSPARENT_ZWRITE, true);
		const video::S3DVertex* vertices = nullptr;
		const int count = GetOptimizedBlkBuffer(l, vertices);
		// The pointer already starts at the layer's slice, so the same indices from 0 serve every
		// layer. Five quads make 20 vertices and 10 triangles.
		if (vertices && count > 0)
			driver->drawVertexPrimitiveList(vertices, m_indices.data(), 0, 4 * count, 2 * count,
			                                video::EVT_STANDARD, scene::EPT_TRIANGLES, video::EIT_16BIT,
			                                nullptr);
	}
	m_level->RenderLayer(group, true);
}

bool VKLevelSceneNode::GetLayerViewStatus(int group) const
{
	return group >= 0 && std::size_t(group) < m_groupShown.size() && m_groupShown[group];
}

// Unknown groups are ignored, so settings made before loading have no effect; loading shows all
// groups again.
void VKLevelSceneNode::SetLayerViewStatus(int group, bool shown)
{
	if (group >= 0 && std::size_t(group) < m_groupShown.size())
		m_groupShown[group] = shown;
}

video::SMaterial* VKLevelSceneNode::getMaterial(u32 i)
{
	ZOV_ASSERT(i < getMaterialCount());
	return &m_materials[i];
}

scene::ISceneNode* VKLevelSceneNode::clone(scene::ISceneNode* newParent, scene::ISceneManager* newManager)
{
	if (!newParent)
		newParent = Parent;
	if (!newManager)
		newManager = SceneManager;
	auto* copy = new VKLevelSceneNode(newParent, newManager, ID, m_level, RelativeTranslation);
	copy->cloneMembers(this);
	copy->setSceneManager(newManager);
	// The new parent keeps the copy alive, so the creation reference is dropped.
	if (newParent)
		copy->drop();
	return copy;
}

void VKLevelSceneNode::ClearMeshBuffers()
{
	m_materials.clear();
	m_layerBytes.clear();
	m_layerGroups.clear();
	m_groupShown.clear();
	m_blockLists.clear();
	m_layerVertices.clear();
	m_indices.clear();
	m_vertices.clear();
	m_layerOffsets.clear();
	m_layerCount = 0;
	// With the vertices gone and no current block, GetOptimizedBlkBuffer yields nothing until
	// geometry is loaded again.
	m_curBlock = -1;
}
