/*
 * Draws the sky as the inside of a textured dome that stays centred on the active camera's
 * position. The constructor checks the resolution and buildDome fills the mesh buffer once; after
 * that the geometry does not change. In each frame OnRegisterSceneNode queues the node for the sky
 * pass, and render places the dome with the camera and draws the buffer, or draws nothing for an
 * orthogonal camera.
 */
#include "scene/CSkyDomeSceneNode.h"

#include "os/Printer.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::scene
{
namespace
{
constexpr f64 Pi = 3.1415926535897932384626433832795028841971693993751;
} // namespace

CSkyDomeSceneNode::CSkyDomeSceneNode(video::ITexture* texture, u32 horiRes, u32 vertRes,
                                     f64 texturePercentage, f64 spherePercentage, s32 id)
    : ISceneNode(id), Buffer(new (EMH_DEFAULT) SMeshBuffer())
{
	setAutomaticCulling(EAC_OFF);
	video::SMaterial& material = Buffer->Material;
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_ZBUFFER, false);
	material.setFlag(video::EMF_ZWRITE_ENABLE, false);
	material.setTexture(0, texture);
	Buffer->BoundingBox.reset(0, 0, 0);

	// 16-bit indices reach 65536 vertices; without a resolution there is no dome.
	const bool inRange = horiRes != 0 && vertRes != 0 && horiRes < 65536 && vertRes < 65536;
	// The product is formed in 64 bits so that it cannot wrap. A 255 by 255 dome gives 256 * 256 =
	// 65536 vertices and passes, while 256 by 255 gives 65792 and is refused, which leaves the
	// buffer empty.
	if (!inRange || (static_cast<u64>(horiRes) + 1) * (static_cast<u64>(vertRes) + 1) > 65536)
	{
		os::Printer::log("Sky dome resolution must be at least 1 and give at most 65536 vertices", ELL_ERROR);
		return;
	}
	buildDome(horiRes, vertRes, texturePercentage, spherePercentage);
}

CSkyDomeSceneNode::~CSkyDomeSceneNode()
{
	Buffer->drop();
}

void CSkyDomeSceneNode::buildDome(u32 horiRes, u32 vertRes, f64 texturePercentage, f64 spherePercentage)
{
	const u32 H = horiRes;
	const u32 V = vertRes;
	Buffer->Vertices.reallocate((H + 1) * (V + 1));
	// A segment has one triangle in its top ring and two in each of the other V - 1, so 3 + 6 * (V
	// - 1) indices. With H = 16 and V = 8 that is 720 indices for 153 vertices.
	Buffer->Indices.reallocate(H * (6 * V - 3));

	const f64 azimuthStep = 2.0 * Pi / H;
	const f64 s = std::fabs(spherePercentage);
	// A value of 1 covers the upper half of the sphere and 2 the whole of it; larger values are
	// held at the whole sphere.
	const f64 elevationStep = (s > 2.0 ? Pi : s * Pi * 0.5) / V;
	const f32 tcV = static_cast<f32>(texturePercentage) / static_cast<f32>(V);
	const video::SColor white(255, 255, 255, 255);

	f64 azimuth = 0.0;
	// Column H lies on column 0 again but has tu = 1 instead of 0, so the last segment does not
	// run back through the whole texture.
	for (u32 k = 0; k <= H; ++k)
	{
		const f32 tu = static_cast<f32>(k) / static_cast<f32>(H);
		const f64 sa = std::sin(azimuth);
		const f64 ca = std::cos(azimuth);
		f64 elevation = Pi / 2.0;
		for (u32 j = 0; j <= V; ++j)
		{
			const f64 ce = 1000.0 * std::cos(elevation);
			Buffer->Vertices.push_back(video::S3DVertex(
			    static_cast<f32>(ce * sa), static_cast<f32>(1000.0 * std::sin(elevation) + 50.0),
			    static_cast<f32>(ce * ca), 0.f, 0.f, 0.f, white, tu, static_cast<f32>(j) * tcV));
			elevation -= elevationStep;
		}
		azimuth += azimuthStep;
	}

	for (u32 k = 0; k < H; ++k)
	{
		const u32 a = k * (V + 1);
		const u32 b = a + V + 1;
		auto triangle = [this](u32 i0, u32 i1, u32 i2)
		{
			Buffer->Indices.push_back(static_cast<u16>(i0));
			Buffer->Indices.push_back(static_cast<u16>(i1));
			Buffer->Indices.push_back(static_cast<u16>(i2));
		};
		// In the top row a and b are both the pole, so a second triangle there would have no area.
		triangle(b + 1, a + 1, a);
		for (u32 r = 1; r < V; ++r)
		{
			triangle(b + r + 1, a + r + 1, a + r);
			triangle(b + r, b + r + 1, a + r);
		}
	}
}

void CSkyDomeSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, &Buffer->Material, nullptr, ERP_SKY_BOX, nullptr,
		                                       0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CSkyDomeSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
	if (!driver || !camera || camera->isOrthogonal())
		return;

	// The node's rotation and scale, around the camera.
	core::matrix4 world(AbsoluteTransformation);
	world.setTranslation(camera->getAbsolutePosition());
	// The matrix now carries the camera's translation, so it must not stay marked as an identity.
	world.setDefinitelyIdentityMatrix(false);
	driver->setTransform(video::ETS_WORLD, world);
	driver->setMaterial(Buffer->Material);
	driver->drawMeshBuffer(Buffer);
}
} // namespace zov::scene
