/*
 * Draws one textured quad that turns to face the active camera. Registration queues the node, and
 * render later works out the four corners in world space from the camera axes and Size, then
 * passes them to the driver. Before the node's own rotation, corner 0 is bottom right, 1 top
 * right, 2 top left and 3 bottom left; texture coordinates, colours and positions must all keep to
 * that order. The colours are held only in the vertices.
 */
#include "scene/CBillboardSceneNode.h"

#include "io/IAttributes.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

namespace zov::scene
{
CBillboardSceneNode::CBillboardSceneNode(s32 id, const core::vector3df& position,
                                         const core::dimension2d<f32>& size, video::SColor colorTop,
                                         video::SColor colorBottom)
    : IBillboardSceneNode(id, position)
{
	setSize(size);
	Vertices[0].TCoords.set(1.f, 1.f);
	Vertices[1].TCoords.set(1.f, 0.f);
	Vertices[2].TCoords.set(0.f, 0.f);
	Vertices[3].TCoords.set(0.f, 1.f);
	setColor(colorTop, colorBottom);
}

void CBillboardSceneNode::OnRegisterSceneNode()
{
	// The non-null render data is what gets the node past the draw check in render.
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, &Material, reinterpret_cast<void*>(1), ERP_AUTOMATIC,
		                                       nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CBillboardSceneNode::render(void* renderData)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
	if (!driver || !camera)
		return;

	const core::vector3df centre = getAbsolutePosition();
	const core::vector3df campos = camera->getAbsolutePosition();
	const core::vector3df& up = camera->getUpVector();

	core::vector3df view = camera->getTarget() - campos;
	view.normalize();

	// With up (0,1,0) and view (0,0,1) this gives (1,0,0), to the right. Crossing that with view
	// gives (0,-1,0), so vertical points down and horizontal + vertical is the bottom right
	// corner.
	core::vector3df horizontal = up.crossProduct(view);
	// Looking along the up vector: any sideways axis keeps the quad whole.
	if (horizontal.getLength() == 0.f)
		horizontal.set(up.Y, up.X, up.Z);
	horizontal.normalize();
	horizontal *= 0.5f * Size.Width;

	core::vector3df vertical = horizontal.crossProduct(view);
	// Horizontal already carries half the width; without this step the height would scale with it.
	vertical.normalize();
	vertical *= 0.5f * Size.Height;

	const core::vector3df offsets[4] = {horizontal + vertical, horizontal - vertical, -horizontal - vertical,
	                                    -horizontal + vertical};
	const core::vector3df q(RelativeRotation.X, RelativeRotation.Y, RelativeRotation.Z);
	const f32 w = RelativeRotation.W;
	for (u32 i = 0; i < 4; ++i)
	{
		// Rotates the offset, not the centre, by the node's quaternion: o + 2w(q x o) + 2q x (q x
		// o). This form holds for a unit quaternion only.
		const core::vector3df& o = offsets[i];
		const core::vector3df t = q.crossProduct(o);
		Vertices[i].Pos = centre + o + t * (2.f * w) + q.crossProduct(t) * 2.f;
		Vertices[i].Normal = -view;
	}

	if (!renderData)
		return;
	// The corners are already in world space, so the node's transform must not be applied again.
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	driver->setMaterial(Material);
	driver->drawVertexPrimitiveList(Vertices, Indices, 0, 4, 2, video::EVT_STANDARD, EPT_TRIANGLES,
	                                video::EIT_16BIT, nullptr);
}

// Builds a cube around the node's origin: 3 by 3 gives e = 1, a box from -1 to 1 on each axis.
void CBillboardSceneNode::setSize(const core::dimension2d<f32>& size)
{
	Size = size;
	if (Size.Width == 0.f)
		Size.Width = 1.f;
	if (Size.Height == 0.f)
		Size.Height = 1.f;
	// Read after the store: attribute reading passes Size itself.
	const f32 e = (size.Width + size.Height) / 6.f;
	BBox.MinEdge.set(-e, -e, -e);
	BBox.MaxEdge.set(e, e, e);
}

void CBillboardSceneNode::setColor(const video::SColor& overallColor)
{
	for (video::S3DVertex& v : Vertices)
		v.Color = overallColor;
}

void CBillboardSceneNode::setColor(const video::SColor& topColor, const video::SColor& bottomColor)
{
	Vertices[0].Color = bottomColor;
	Vertices[3].Color = bottomColor;
	Vertices[1].Color = topColor;
	Vertices[2].Color = topColor;
}

void CBillboardSceneNode::getColor(video::SColor& topColor, video::SColor& bottomColor) const
{
	topColor = Vertices[1].Color;
	bottomColor = Vertices[0].Color;
}

void CBillboardSceneNode::serializeAttributes(io::IAttributes* out,
                                              io::SAttributeReadWriteOptions* options) const
{
	IBillboardSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addFloat("Width", Size.Width);
	out->addFloat("Height", Size.Height);
	out->addColor("Shade_Top", Vertices[1].Color);
	out->addColor("Shade_Down", Vertices[0].Color);
}

void CBillboardSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IBillboardSceneNode::deserializeAttributes(in, options);
	if (!in)
		return;
	Size.Width = in->getAttributeAsFloat("Width");
	Size.Height = in->getAttributeAsFloat("Height");
	Vertices[1].Color = in->getAttributeAsColor("Shade_Top");
	Vertices[0].Color = in->getAttributeAsColor("Shade_Down");
	// Size is already filled, but this replaces zeros with 1 and rebuilds the box.
	setSize(Size);
}

ISceneNode* CBillboardSceneNode::clone()
{
	CBillboardSceneNode* copy = new (EMH_DEFAULT) CBillboardSceneNode(ID, RelativeTranslation, Size);
	copy->cloneMembers(this);
	copy->Material = Material;
	return copy;
}
} // namespace zov::scene
