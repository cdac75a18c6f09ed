/*
 * Builds a quad centred on the node and draws it with the node's alpha, preceded by a faint
 * flipped copy when the mirror is on. Size, corner colour and attribute changes go through
 * ResizeMesh, which rewrites the vertices, indices and box together. Both draws in render share
 * that one mesh, and render sets its vertex colours anew before each of them.
 */
#include "3D/VK2DSceneNode.h"
#include "3D/VKMaterialRenderers.h"

#include "io/IAttributes.h"
#include "scene/ISceneManager.h"
#include "video/EDriverOptions.h"
#include "video/IVideoDriver.h"

#include <algorithm>

using namespace zov;

bool g_bWireMode = false;

namespace
{
constexpr const char* ColorNames[4] = {"Color0", "Color1", "Color2", "Color3"};
// Material type of "VK vertex alpha trans".
} // namespace

VK2DSceneNode::VK2DSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id, s32 width,
                             s32 height, const core::vector3df& position, const core::quaternion& rotation,
                             const core::vector3df& scale)
    : ISceneNode(parent, mgr, id, position, rotation, scale), m_Mesh(new scene::SMeshBuffer()),
      m_Width(std::max(width, 0)), m_Height(std::max(height, 0))
{
	// The wire frame switch is read once here for the quad itself, while the mirror image reads it
	// at every render.
	m_Mesh->getMaterial().setFlag(video::EMF_WIREFRAME, g_bWireMode);
	m_Mesh->getMaterial().setFlag(video::EMF_LIGHTING, false);
	ResizeMesh();
}

VK2DSceneNode::~VK2DSceneNode()
{
	m_Mesh->drop();
}

void VK2DSceneNode::SetSize(s32 width, s32 height)
{
	m_Width = std::max(width, 0);
	m_Height = std::max(height, 0);
	ResizeMesh();
}

void VK2DSceneNode::SetColor(u32 corner, u32 argb)
{
	if (corner >= 4)
		return;
	m_Colors[corner] = argb;
	ResizeMesh();
}

void VK2DSceneNode::ResizeMesh()
{
	// Half sizes put the origin in the middle: 64 x 32 gives x from -32 to 32 and y from -16 to
	// 16. The corners run upper left, upper right, lower right, lower left, with v growing
	// downwards.
	const f32 w = static_cast<f32>(m_Width) / 2.f;
	const f32 h = static_cast<f32>(m_Height) / 2.f;
	m_Mesh->Vertices.set_used(0);
	m_Mesh->Vertices.push_back(video::S3DVertex(-w, h, 0, 0, 0, -1, video::SColor(m_Colors[0]), 0, 0));
	m_Mesh->Vertices.push_back(video::S3DVertex(w, h, 0, 0, 0, -1, video::SColor(m_Colors[1]), 1, 0));
	m_Mesh->Vertices.push_back(video::S3DVertex(w, -h, 0, 0, 0, -1, video::SColor(m_Colors[2]), 1, 1));
	m_Mesh->Vertices.push_back(video::S3DVertex(-w, -h, 0, 0, 0, -1, video::SColor(m_Colors[3]), 0, 1));
	m_Mesh->Indices.set_used(0);
	// Both triangles share the diagonal from corner 0 to 2 and wind the same way, so back-face
	// culling treats them alike.
	for (u16 i : {0, 2, 3, 0, 1, 2})
		m_Mesh->Indices.push_back(i);
	// The box starts as the origin, which lies inside the quad, so this start value never widens
	// it.
	core::aabbox3df box(core::vector3df(0, 0, 0));
	for (u32 i = 0; i < 4; ++i)
		box.addInternalPoint(m_Mesh->Vertices[i].Pos);
	m_Mesh->setBoundingBox(box);
	m_Mesh->setDirty();
}

void VK2DSceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	ISceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addInt("Width", m_Width);
	out->addInt("Height", m_Height);
	for (u32 i = 0; i < 4; ++i)
		out->addColor(ColorNames[i], video::SColor(m_Colors[i]));
}

void VK2DSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (in)
	{
		// Sizes are clamped as in the constructor, and the mesh is rebuilt once after all values
		// are read.
		m_Width = std::max(in->getAttributeAsInt("Width"), 0);
		m_Height = std::max(in->getAttributeAsInt("Height"), 0);
		for (u32 i = 0; i < 4; ++i)
			m_Colors[i] = in->getAttributeAsColor(ColorNames[i]).color();
		ResizeMesh();
	}
	ISceneNode::deserializeAttributes(in, options);
}

void VK2DSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, scene::ERP_AUTOMATIC, nullptr,
		                                       0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void VK2DSceneNode::setVertexColors(u32 argb)
{
	for (u32 i = 0; i < m_Mesh->Vertices.size(); ++i)
		m_Mesh->Vertices[i].Color = video::SColor(argb);
	// Only the vertices are marked as changed, as the indices stay the same.
	m_Mesh->setDirty(scene::EBT_VERTEX);
}

void VK2DSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	driver->setOption(video::EDO_TRANSPARENT_ZWRITE, true);

	if (m_Mirror)
	{
		// A copy of the material, so that the mirror's type and flags do not carry over to the
		// quad's own draw.
		video::SMaterial mirror(m_Mesh->getMaterial());
		mirror.setParam1(0.0001f);
		mirror.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(VKMT_VERTEX_ALPHA_TRANS));
		mirror.setFlag(video::EMF_WIREFRAME, g_bWireMode);
		// Flipping y reverses the winding, so culling would remove the mirrored quad.
		mirror.setFlag(video::EMF_BACK_FACE_CULLING, false);
		driver->setMaterial(mirror);
		core::matrix4 flip;
		flip.setScale(core::vector3df(1.f, -1.f, 1.f));
		core::matrix4 shift;
		// Applied right to left at scale 1, a quad of height 100 at y 300 is shifted by -500,
		// moved to -200 and flipped to 200. The image's top edge at 250 then meets the quad's
		// bottom edge.
		shift.setTranslation(core::vector3df(
		    0, static_cast<f32>(m_Height) / RelativeScale.Y - 2.f * getAbsolutePosition().Y, 0));
		driver->setTransform(video::ETS_WORLD, flip * AbsoluteTransformation * shift);
		// The mirror gets 37/255 of the node's alpha, rounded down: 255 gives 37 and 128 gives 18.
		setVertexColors((static_cast<u32>(37u * m_Alpha / 255u) << 24) | 0x00FFFFFFu);
		driver->drawMeshBuffer(m_Mesh);
	}

	m_Mesh->getMaterial().setFlag(video::EMF_BACK_FACE_CULLING, true);
	driver->setMaterial(m_Mesh->getMaterial());
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	// Replaces the weaker alpha that the mirror draw left in the shared vertices.
	setVertexColors((static_cast<u32>(m_Alpha) << 24) | 0x00FFFFFFu);
	driver->drawMeshBuffer(m_Mesh);
}

scene::ISceneNode* VK2DSceneNode::clone(scene::ISceneNode* newParent, scene::ISceneManager* newManager)
{
	if (!newParent)
		newParent = Parent;
	if (!newManager)
		newManager = SceneManager;
	VK2DSceneNode* copy = new VK2DSceneNode(newParent, newManager, ID, m_Width, m_Height, RelativeTranslation,
	                                        RelativeRotation, RelativeScale);
	copy->cloneMembers(this);
	copy->setSceneManager(newManager);
	copy->m_Mesh->getMaterial() = m_Mesh->getMaterial();
	// A parent holds its own reference, so the one from creation is given up; without a parent the
	// caller receives it.
	if (newParent)
		copy->drop();
	return copy;
}
