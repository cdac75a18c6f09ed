/*
 * Draws a textured box around the active camera as the background of the scene. The constructor
 * lays out four vertices and one material per face, both in the same face order.
 * OnRegisterSceneNode queues the node once per face with the numbers 1 to 6 as render data, and
 * render turns that number back into a face index that selects the material and the vertices. With
 * an orthogonal camera, render draws one face texture as a flat 2D image instead.
 */
#include "scene/CSkyBoxSceneNode.h"

#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstdint>

namespace zov::scene
{
CSkyBoxSceneNode::CSkyBoxSceneNode(video::ITexture* top, video::ITexture* bottom, video::ITexture* left,
                                   video::ITexture* right, video::ITexture* front, video::ITexture* back,
                                   s32 id)
    : ISceneNode(id)
{
	setAutomaticCulling(EAC_OFF);

	// As a triangle fan these give the triangles 0,1,2 and 0,2,3. The same four indices serve all
	// six faces because render moves the vertex pointer, not the indices.
	Indices[0] = 0;
	Indices[1] = 1;
	Indices[2] = 2;
	Indices[3] = 3;

	// The unscaled box reaches only 10 units from the camera along each axis. If it wrote depth,
	// it would hide scenery that is farther away but drawn later.
	video::SMaterial base;
	base.setFlag(video::EMF_LIGHTING, false);
	base.setFlag(video::EMF_ZBUFFER, false);
	base.setFlag(video::EMF_ZWRITE_ENABLE, false);

	// The order must match the vertex table below: entry f owns the rows 4f to 4f + 3, so left is
	// entry 1 with the vertices 4 to 7.
	video::ITexture* const textures[6] = {front, left, back, right, top, bottom};
	for (u32 f = 0; f < 6; ++f)
	{
		Material[f] = base;
		Material[f].setTexture(0, textures[f]);
		// A face may lack a texture. Clamping keeps filtering from mixing in the opposite edge of
		// the image, which would show as seams where two faces meet.
		if (textures[f])
			textures[f]->setWrap(video::ETC_CLAMP);
	}

	const f32 l = 10.0f;
	const video::SColor white(0xFFFFFFFF);
	const f32 table[24][8] = {
	    // front
	    {-l, -l, -l, 0, 0, 1, 1, 1},
	    {l, -l, -l, 0, 0, 1, 0, 1},
	    {l, l, -l, 0, 0, 1, 0, 0},
	    {-l, l, -l, 0, 0, 1, 1, 0},
	    // left
	    {l, -l, -l, -1, 0, 0, 1, 1},
	    {l, -l, l, -1, 0, 0, 0, 1},
	    {l, l, l, -1, 0, 0, 0, 0},
	    {l, l, -l, -1, 0, 0, 1, 0},
	    // back
	    {l, -l, l, 0, 0, -1, 1, 1},
	    {-l, -l, l, 0, 0, -1, 0, 1},
	    {-l, l, l, 0, 0, -1, 0, 0},
	    {l, l, l, 0, 0, -1, 1, 0},
	    // right
	    {-l, -l, l, 1, 0, 0, 1, 1},
	    {-l, -l, -l, 1, 0, 0, 0, 1},
	    {-l, l, -l, 1, 0, 0, 0, 0},
	    {-l, l, l, 1, 0, 0, 1, 0},
	    // top
	    {l, l, -l, 0, -1, 0, 1, 1},
	    {l, l, l, 0, -1, 0, 0, 1},
	    {-l, l, l, 0, -1, 0, 0, 0},
	    {-l, l, -l, 0, -1, 0, 1, 0},
	    // bottom
	    {l, -l, l, 0, 1, 0, 0, 0},
	    {l, -l, -l, 0, 1, 0, 1, 0},
	    {-l, -l, -l, 0, 1, 0, 1, 1},
	    {-l, -l, l, 0, 1, 0, 0, 1},
	};
	for (u32 i = 0; i < 24; ++i)
	{
		const f32* v = table[i];
		Vertices[i] = video::S3DVertex(v[0], v[1], v[2], v[3], v[4], v[5], white, v[6], v[7]);
	}
}

void CSkyBoxSceneNode::OnRegisterSceneNode()
{
	// The count starts at 1, so a null render data pointer never names a face. Number 3 becomes
	// face 2 in render, which draws the vertices 8 to 11.
	if (IsVisible && SceneManager)
		for (std::uintptr_t k = 1; k <= 6; ++k)
			SceneManager->registerNodeForRendering(this, nullptr, reinterpret_cast<void*>(k), ERP_SKY_BOX,
			                                       nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CSkyBoxSceneNode::render(void* renderData)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
	if (!driver || !camera)
		return;

	if (!camera->isOrthogonal())
	{
		// The box moves with the camera but keeps the node's rotation.
		core::matrix4 translate(AbsoluteTransformation);
		translate.setTranslation(camera->getAbsolutePosition());
		driver->setTransform(video::ETS_WORLD, translate);

		const std::uintptr_t data = reinterpret_cast<std::uintptr_t>(renderData);
		if (data < 1 || data > 6)
			return;
		const u32 face = static_cast<u32>(data - 1);
		if (!Material[face].getTexture(0))
			return;
		driver->setMaterial(Material[face]);
		driver->drawVertexPrimitiveList(&Vertices[face * 4], Indices, 0, 4, 2, video::EVT_STANDARD,
		                                EPT_TRIANGLE_FAN, video::EIT_16BIT, nullptr);
		return;
	}

	// Orthogonal: the face most in the viewing direction fills the target.
	core::vector3df look = camera->getTarget() - camera->getAbsolutePosition();
	look.normalize();
	const f32 ax = std::fabs(look.X);
	const f32 ay = std::fabs(look.Y);
	const f32 az = std::fabs(look.Z);
	u32 face;
	// On a tie X wins over Y and Z, and Y wins over Z.
	if (ax >= ay && ax >= az)
		face = look.X > 0.f ? 0u : 2u;
	else if (ay >= ax && ay >= az)
		face = look.Y > 0.f ? 4u : 5u;
	else
		face = look.Z > 0.f ? 1u : 3u;

	const video::ITexture* texture = Material[face].getTexture(0);
	if (!texture)
		return;
	const core::dimension2d<s32>& size = texture->getSize();
	const core::rect<s32> source(0, 0, size.Width, size.Height);
	const core::rect<s32> dest(core::position2d<s32>(-1, 0), driver->getCurrentRenderTargetSize());
	// Screen rectangles mean pixels only in the driver's 2D mode; the sky-box
	// pass runs in 3D, so the image is drawn in a 2D bracket of its own.
	driver->beginScene2D();
	driver->draw2DImage(texture, dest, source, nullptr, nullptr, false);
	driver->endScene2D();
}

ISceneNode* CSkyBoxSceneNode::clone(ISceneNode*, ISceneManager*)
{
	// The copy starts without textures; the material loop below brings them over.
	CSkyBoxSceneNode* copy =
	    new (EMH_DEFAULT) CSkyBoxSceneNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ID);
	copy->cloneMembers(this);
	for (u32 i = 0; i < 6; ++i)
		copy->Material[i] = Material[i];
	return copy;
}
} // namespace zov::scene
