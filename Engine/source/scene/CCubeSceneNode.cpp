/*
 * Draws a cube from one mesh buffer that the node builds itself and keeps for its whole life. The
 * constructor fills the indices once, then setSize fills the vertices and the box, and runs again
 * when a new edge length is read from attributes. Registration, drawing, material access and box
 * queries all reach that buffer through cubeBuffer. A clone builds its own buffer instead of
 * sharing this one.
 */
#include "scene/CCubeSceneNode.h"

#include "io/IAttributes.h"
#include "scene/CMeshBuffer.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

namespace zov::scene
{
namespace
{
// The cast relies on the constructor, which puts an SMeshBuffer in slot 0 before anything asks for
// it.
SMeshBuffer* cubeBuffer(const SMesh& mesh)
{
	return static_cast<SMeshBuffer*>(mesh.getMeshBuffer(0));
}
} // namespace

CCubeSceneNode::CCubeSceneNode(f32 size, s32 id, const core::vector3df& position,
                               const core::vector3df& rotation, const core::vector3df& scale)
    : IMeshSceneNode(id, position, core::quaternion(rotation), scale), Size(size)
{
	SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
	Mesh.addMeshBuffer(buffer);
	static const u16 indices[36] = {0, 2, 1, 0, 3, 2, 1, 5, 4, 1, 2, 5, 4, 6,  7,  4, 5,  6,
	                                7, 3, 0, 7, 6, 3, 9, 5, 2, 9, 8, 5, 0, 11, 10, 0, 10, 7};
	buffer->Indices.reallocate(36);
	for (u16 index : indices)
		buffer->Indices.push_back(index);
	// Mesh holds the buffer from here on, so the creation reference is given back.
	buffer->drop();
	setSize();
}

// Twelve vertices serve eight corners because some corners need a second pair of texture
// coordinates: entries 6 and 8 are both (0, 1, 1) but carry (1, 0) and (0, 1). Starting from the
// unit table keeps repeated calls from scaling positions that are already scaled.
void CCubeSceneNode::setSize()
{
	// Unit-cube corner, normal (the corner direction) and texture coordinates.
	static const f32 table[12][8] = {
	    {0, 0, 0, -1, -1, -1, 0, 1}, {1, 0, 0, 1, -1, -1, 1, 1}, {1, 1, 0, 1, 1, -1, 1, 0},
	    {0, 1, 0, -1, 1, -1, 0, 0},  {1, 0, 1, 1, -1, 1, 0, 1},  {1, 1, 1, 1, 1, 1, 0, 0},
	    {0, 1, 1, -1, 1, 1, 1, 0},   {0, 0, 1, -1, -1, 1, 1, 1}, {0, 1, 1, -1, 1, 1, 0, 1},
	    {0, 1, 0, -1, 1, -1, 1, 1},  {1, 0, 1, 1, -1, 1, 1, 0},  {1, 0, 0, 1, -1, -1, 0, 0},
	};
	SMeshBuffer* buffer = cubeBuffer(Mesh);
	buffer->Vertices.reallocate(12);
	buffer->Vertices.set_used(0);
	const video::SColor white(255, 255, 255, 255);
	for (const auto& v : table)
		buffer->Vertices.push_back(video::S3DVertex(v[0], v[1], v[2], v[3], v[4], v[5], white, v[6], v[7]));

	// The origin lies inside the centred cube, so seeding the box with it does not enlarge the
	// result.
	buffer->BoundingBox.reset(0, 0, 0);
	for (u32 i = 0; i < 12; ++i)
	{
		core::vector3df& pos = buffer->Vertices[i].Pos;
		// Centres the cube on the node's origin: with Size 10 the corner (1, 0, 0) becomes (5, -5,
		// -5).
		pos -= core::vector3df(0.5f, 0.5f, 0.5f);
		pos *= Size;
		buffer->BoundingBox.addInternalPoint(pos);
	}
}

void CCubeSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, &cubeBuffer(Mesh)->Material, nullptr, ERP_AUTOMATIC,
		                                       nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CCubeSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	SMeshBuffer* buffer = cubeBuffer(Mesh);
	driver->setMaterial(buffer->Material);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	driver->drawMeshBuffer(buffer);
}

const core::aabbox3df& CCubeSceneNode::getBoundingBox() const
{
	return cubeBuffer(Mesh)->BoundingBox;
}

video::SMaterial* CCubeSceneNode::getMaterial(u32)
{
	return &cubeBuffer(Mesh)->Material;
}

void CCubeSceneNode::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IMeshSceneNode::serializeAttributes(out, options);
	if (out)
		out->addFloat("Size", Size);
}

void CCubeSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (in)
	{
		Size = in->getAttributeAsFloat("Size");
		// Also catches NaN, which no comparison lets through.
		if (!(Size >= 0.0001f))
			Size = 0.0001f;
		setSize();
	}
	IMeshSceneNode::deserializeAttributes(in, options);
}

// The creation reference passes to the caller. The new buffer starts with its own material, so
// this node's material is copied over separately.
ISceneNode* CCubeSceneNode::clone()
{
	CCubeSceneNode* copy = new (EMH_DEFAULT) CCubeSceneNode(
	    Size, ID, RelativeTranslation, core::vector3df(0, 0, 0), core::vector3df(1.f, 1.f, 1.f));
	copy->cloneMembers(this);
	*copy->getMaterial(0) = cubeBuffer(Mesh)->Material;
	return copy;
}
} // namespace zov::scene
