/*
 * Runs 2D drawing as passes on top of the scene manager's camera. Starting a pass sets the
 * projection, view and visible rectangle and picks the batch layer; textured quads then collect in
 * that layer until a flush, or go straight to the driver when there is none. A UI pass is the same
 * pass at scale 1 with a top-left origin, and it puts the world's zoom back when it ends. Plain
 * rectangles and lines bypass the batch, so their order against queued quads depends on when the
 * flush happens. Zoom changes reach the picture at the next pass start.
 */
#include "3D/Graphics.h"
#include "3D/VKMaterialRenderers.h"

#include "3D/RenderFX.h"
#include "3D/VKTextSceneNode.h"
#include "Game/Root.h"
#include "ZovDevice.h"
#include "core/zovAssert.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "video/EDriverOptions.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>

using namespace zov;

// While set, a quad that builds a fresh material clamps its texture to the edge and sets both
// filters to 0.
bool gRenderingLevelEndRock = false;

namespace
{
constexpr f32 kScreenW = static_cast<f32>(SCREEN_WIDTH);
constexpr f32 kScreenH = static_cast<f32>(SCREEN_HEIGHT);
// Material type 16, "trans_vertex_alpha".
constexpr u32 EngineVertexAlphaType = 16;
// Also the divisor that turns zoom into world scale: 48 gives 1 and 32 gives about 0.667.
constexpr f32 MaxZoom = 48.f;
constexpr f32 MinZoom = 32.f;
// The 2D camera's field of view after a reset.
constexpr f32 CameraResetFOV = 0.4712389f;
} // namespace

// Root and its singleton must already exist, as the pointer is used without a check.
Graphics::Graphics()
    : Graphics(Root::GetSingletonPtr()->GetDevice(), Root::GetSingletonPtr()->GetVideoDriver())
{
}

Graphics::Graphics(ZovDevice* device, video::IVideoDriver* driver) : mZovDevice(device), mVideoDriver(driver)
{
	ZOV_ASSERT(mZovDevice && mVideoDriver);
	// The safe area is 85% of the screen each way, so half of the remaining 15% goes to the left
	// and top margins.
	const s32 left = static_cast<s32>(kScreenW * 0.14999998f * 0.5f);
	const s32 top = static_cast<s32>(kScreenH * 0.14999998f * 0.5f);
	m_safeRect = core::rect<s32>(left, top, left + static_cast<s32>(kScreenW * 0.85f),
	                             top + static_cast<s32>(kScreenH * 0.85f));
	m_screenRect = core::rect<s32>(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
	ResetZovSceneManagerCamera();
	mVideoDriver->setOption(video::EDO_CREATE_MIPMAPS, false);
	m_zoom = MaxZoom;
	m_worldScale = 1.f;
}

Graphics::~Graphics() = default;

scene::ISceneManager* Graphics::sceneManager() const
{
	return mZovDevice->getSceneManager();
}

// Looks the camera up once and keeps it; while m_camera is set, a newly activated camera is not
// picked up here.
scene::ICameraSceneNode* Graphics::findCamera()
{
	if (!m_camera)
		if (scene::ISceneManager* smgr = sceneManager())
			m_camera = smgr->getActiveCamera();
	return m_camera;
}

// Works on the scene manager's active camera, not on the cached one, and creates and activates a
// camera when there is none.
void Graphics::ResetZovSceneManagerCamera()
{
	scene::ISceneManager* smgr = sceneManager();
	if (!smgr)
		return;
	scene::ICameraSceneNode* camera = smgr->getActiveCamera();
	if (!camera)
	{
		camera = smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0), core::vector3df(0, 0, 100), 255);
		if (!camera)
			return;
		smgr->setActiveCamera(camera);
	}
	camera->setPosition(core::vector3df(0, 0, 0));
	camera->setTarget(core::vector3df(0, 0, 100));
	camera->setFOV(CameraResetFOV);
}

// Begins a pass centred on world point (x, y). Without a camera it returns before touching any
// pass state, so the previous visible rectangle and batch settings stay.
void Graphics::Start2DRender(float x, float y)
{
	scene::ICameraSceneNode* camera = findCamera();
	if (!camera)
		return;
	// With the field of view of a freshly reset camera this is about 2.08 screen heights.
	m_focalLength = (kScreenH * 0.5f) / std::tan(camera->getFOV() * 0.5f);

	const f32 s = GetWorldScale();
	// The smaller the scale, the more world is visible: at 2/3 the factor is 0.5, half a screen of
	// margin per side, and at 1 only the extra unit remains.
	const s32 mx = static_cast<s32>(kScreenW * (1.f / s - 1.f));
	const s32 my = static_cast<s32>(kScreenH * (1.f / s - 1.f));
	// The horizontal margin comes from the height and the vertical one from the width.
	core::rect<s32> visible(m_screenRect.UpperLeftCorner.X - my - 1, m_screenRect.UpperLeftCorner.Y - mx - 1,
	                        m_screenRect.LowerRightCorner.X + my + 1,
	                        m_screenRect.LowerRightCorner.Y + mx + 1);
	// A scale above 1 makes the margins negative and can turn the rectangle inside out, so its
	// edges are put back in order.
	if (visible.UpperLeftCorner.X > visible.LowerRightCorner.X)
		std::swap(visible.UpperLeftCorner.X, visible.LowerRightCorner.X);
	if (visible.UpperLeftCorner.Y > visible.LowerRightCorner.Y)
		std::swap(visible.UpperLeftCorner.Y, visible.LowerRightCorner.Y);
	// The rectangle's Y grows downwards and the world's grows upwards, hence the minus sign.
	visible += core::vector2d<s32>(static_cast<s32>(x), static_cast<s32>(-y));
	m_visibleRect = visible;

	camera->setPosition(core::vector3df(0, 0, 0));
	camera->setTarget(core::vector3df(0, 0, 100));

	const core::dimension2d<s32>& target = mVideoDriver->getCurrentRenderTargetSize();
	const f32 nearValue = -1.f;
	const f32 farValue = 1.f;
	core::matrix4 ortho(core::matrix4::EM4CONST_NOTHING);
	// One unit becomes one pixel of the current render target, with the origin in its middle. The
	// depth terms both come to 0.5, so Z from -1 to 1 maps to 0 to 1.
	ortho[0] = 2.f / static_cast<f32>(target.Width);
	ortho[5] = 2.f / static_cast<f32>(target.Height);
	ortho[10] = 1.f / (farValue - nearValue);
	ortho[14] = nearValue / (nearValue - farValue);
	ortho[15] = 1.f;
	camera->setProjectionMatrix(ortho, true);
	// For an orthogonal camera this is the half-height of the view.
	camera->setFOV(360.f);
	// The camera is run by hand, ahead of the setTransform() calls below that put this pass's own
	// view in place.
	camera->OnRegisterSceneNode();
	camera->render(nullptr);

	core::matrix4 scale;
	scale.setScale(s);
	// The offset is cut to whole units after scaling, so the view moves in whole steps: x of 10.5
	// at scale 1 shifts by -10.
	scale.setTranslation(core::vector3df(static_cast<f32>(static_cast<s32>(-x * s)),
	                                     static_cast<f32>(static_cast<s32>(-y * s)), m_focalLength));
	core::matrix4 rotation;
	switch (mVideoDriver->getOrientation3D())
	{
	case 3:
		rotation.setRotationDegrees(core::vector3df(0, 0, -90.f));
		break;
	case 1:
		rotation.setRotationDegrees(core::vector3df(0, 0, 90.f));
		break;
	case 2:
		rotation.setRotationDegrees(core::vector3df(0, 0, 180.f));
		break;
	default:
		break;
	}
	mVideoDriver->setTransform(video::ETS_VIEW, rotation * scale);
	mVideoDriver->setTransform(video::ETS_WORLD, core::matrix4());

	// Each pass starts with a full material build, whatever mode the last one ended in.
	m_materialMode = MATERIAL_MODE_FRESH;
	m_isUI = false;
	m_drawDirect = true;
	m_batchEnabled = true;
	// A null pass layer is allowed; quads are then drawn directly.
	m_batchLayer = m_passLayer;
	if (m_batchLayer)
	{
		m_batchLayer->setPosition(core::vector3df(0, 0, 0));
		m_batchLayer->updateAbsolutePosition();
	}
}

void Graphics::End2DRender()
{
	// The flush has to come first, since Flush2DCache() does nothing once the layer is cleared.
	Flush2DCache();
	m_isUI = false;
	m_batchLayer = nullptr;
	m_batchEnabled = false;
}

void Graphics::StartUIRender()
{
	// There is one slot for the saved values, so UI passes must not nest: a second start would
	// save the UI's scale of 1 over the world's.
	m_savedWorldScale = m_worldScale;
	m_savedZoom = m_zoom;
	m_worldScale = 1.f;
	m_zoom = MaxZoom;
	Start2DRender(0.f, 0.f);
	// Must follow Start2DRender(), which clears the flag.
	m_isUI = true;
}

void Graphics::EndUIRender()
{
	End2DRender();
	m_worldScale = m_savedWorldScale;
	m_zoom = m_savedZoom;
}

void Graphics::Flush2DCache()
{
	// Only a layer in immediate mode is drawn and emptied here; in other cache modes it keeps its
	// quads.
	if (!m_batchEnabled || !m_batchLayer ||
	    m_batchLayer->GetCacheMode() != VKTextSceneNode::CACHE_MODE_IMMEDIATE)
		return;
	m_batchLayer->renderIMM();
	// Emptied after drawing, so that the next flush does not draw the same quads again.
	m_batchLayer->ClearMeshBuffers();
}

// Tests against the rectangle of the last started pass. Comparisons are strict, so a rectangle
// that merely touches the border counts as outside.
bool Graphics::IsRectInScreen(const core::rect<float>& rect) const
{
	s32 left = static_cast<s32>(rect.UpperLeftCorner.X);
	s32 top = static_cast<s32>(rect.UpperLeftCorner.Y);
	s32 right = static_cast<s32>(rect.LowerRightCorner.X);
	s32 bottom = static_cast<s32>(rect.LowerRightCorner.Y);
	// World rectangles have their origin at the screen's middle, while the visible rectangle
	// counts from the top left; half a screen is added to match. UI rectangles already count from
	// there.
	if (!m_isUI)
	{
		left += SCREEN_WIDTH / 2;
		right += SCREEN_WIDTH / 2;
		top += SCREEN_HEIGHT / 2;
		bottom += SCREEN_HEIGHT / 2;
	}
	return left < m_visibleRect.LowerRightCorner.X && right > m_visibleRect.UpperLeftCorner.X &&
	       top < m_visibleRect.LowerRightCorner.Y && bottom > m_visibleRect.UpperLeftCorner.Y;
}

// Converts the caller's four vertices in place, so the same array must be filled again before
// another call. Null vertices are ignored, and null settings fall back to the global g_rfx.
void Graphics::RenderQuadPerspective(video::S3DVertex* vertices, video::ITexture* texture,
                                     const RenderFX* settings, bool depthTest)
{
	if (!vertices)
		return;
	if (!settings)
		settings = &g_rfx;
	// A fresh material is built in full, texture-only mode swaps just the texture, and any other
	// mode keeps the current material. The depth flags are therefore set from depthTest only in
	// the fresh case.
	if (m_materialMode == MATERIAL_MODE_FRESH)
	{
		m_material = video::SMaterial();
		m_material.setTexture(0, texture);
		if (texture)
		{
			if (gRenderingLevelEndRock)
			{
				texture->setWrap(video::ETC_CLAMP_TO_EDGE);
				texture->setMinFilter(0);
				texture->setMagFilter(0);
			}
			else
			{
				texture->setMinFilter(1);
				texture->setMagFilter(1);
			}
		}
		m_material.setParam1(1.f / 255.f);
		m_material.setParam2(0.f);
		m_material.setParam3(0.f);
		m_material.setParam4(0.f);
		m_material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(VKMT_VERTEX_ALPHA_TRANS));
		m_material.setFlag(video::EMF_LIGHTING, false);
		m_material.setFlag(video::EMF_ZBUFFER, depthTest);
		m_material.setFlag(video::EMF_ZWRITE_ENABLE, depthTest);
		m_material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	}
	else if (m_materialMode == MATERIAL_MODE_TEXTURE_ONLY)
	{
		m_material.setTexture(0, texture);
	}

	const f32 cx = m_isUI ? kScreenW * 0.5f : 0.f;
	const f32 cy = m_isUI ? kScreenH * 0.5f : 0.f;
	for (u32 i = 0; i < 4; ++i)
	{
		// Flips Y upwards and, in a UI pass, moves the origin from the top left to the middle: the
		// UI point (0, 0) lands half a screen left of and above the centre.
		vertices[i].Pos.X -= cx;
		vertices[i].Pos.Y = cy - vertices[i].Pos.Y;
		vertices[i].TCoords.Y += settings->m_vOffset[i];
	}

	if (m_batchEnabled && m_batchLayer)
	{
		// Nothing is drawn yet; the quad waits in the layer with this material until a flush.
		m_batchLayer->AppendQuad(m_material, vertices, 4, m_indices, 6);
		return;
	}
	if (!m_drawDirect)
		return;
	m_material.setParam3(1.f);
	mVideoDriver->setMaterial(m_material);
	mVideoDriver->setOption(video::EDO_TRANSPARENT_ZWRITE, depthTest);
	// This call counts triangles, two here, where AppendQuad() above takes the six indices.
	Render2DVertex(vertices, 4, m_indices, 2, m_material);
}

// Draws at once and leaves its culling and depth flags changed in the caller's material. Quads
// still queued in the batch appear on top of it when they are flushed.
void Graphics::RenderQuad(const core::rect<float>& rect, video::SMaterial& material)
{
	material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	material.setFlag(video::EMF_FRONT_FACE_CULLING, false);
	material.setFlag(video::EMF_ZBUFFER, false);
	mVideoDriver->setMaterial(material);
	mVideoDriver->setOption(video::EDO_TRANSPARENT_ZWRITE, false);
	const f32 left = rect.UpperLeftCorner.X;
	const f32 right = rect.LowerRightCorner.X;
	const f32 top = kScreenH * 0.5f - rect.UpperLeftCorner.Y;
	const f32 bottom = kScreenH * 0.5f - rect.LowerRightCorner.Y;
	const video::SColor color(0xDDDDDDDDu);
	const video::S3DVertex quad[4] = {{left, top, 0, 0, 0, 1, color, 0, 0},
	                                  {right, top, 0, 0, 0, 1, color, 1, 0},
	                                  {left, bottom, 0, 0, 0, 1, color, 0, 1},
	                                  {right, bottom, 0, 0, 0, 1, color, 1, 1}};
	static constexpr u16 indices[6] = {0, 3, 2, 0, 1, 3};
	Render2DVertex(quad, 4, indices, 2, material);
}

// Takes top-left screen coordinates in world and UI passes alike, so a left of 0 is half a screen
// left of the centre. It draws at once, ahead of quads still waiting in the batch.
void Graphics::Fill2DRect(const core::rect<float>& rect, u32 color, float depth, bool depthTest)
{
	video::SMaterial material;
	material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(EngineVertexAlphaType));
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_ZBUFFER, depthTest);
	material.setFlag(video::EMF_ZWRITE_ENABLE, depthTest);
	material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	mVideoDriver->setMaterial(material);
	mVideoDriver->setOption(video::EDO_TRANSPARENT_ZWRITE, depthTest);
	const f32 left = rect.UpperLeftCorner.X - kScreenW * 0.5f;
	const f32 right = rect.LowerRightCorner.X - kScreenW * 0.5f;
	const f32 top = kScreenH * 0.5f - rect.UpperLeftCorner.Y;
	const f32 bottom = kScreenH * 0.5f - rect.LowerRightCorner.Y;
	// The vertex-alpha material blends premultiplied colours: a see-through
	// fill must not add its full colour to what lies under it.
	const video::SColor straight(color);
	const u32 a = straight.getAlpha();
	// Alpha 128 with red 255 gives red 128. Opaque colours pass unchanged, and alpha 0 turns all
	// channels to 0.
	const video::SColor c(a, straight.getRed() * a / 255, straight.getGreen() * a / 255,
	                      straight.getBlue() * a / 255);
	const video::S3DVertex quad[4] = {{left, top, depth, 0, 0, 1, c, 0, 0},
	                                  {right, top, depth, 0, 0, 1, c, 0, 0},
	                                  {left, bottom, depth, 0, 0, 1, c, 0, 0},
	                                  {right, bottom, depth, 0, 0, 1, c, 0, 0}};
	static constexpr u16 indices[6] = {0, 3, 2, 0, 1, 3};
	Render2DVertex(quad, 4, indices, 2, material);
}

// Reads its points in the space of the current pass, as RenderQuadPerspective() does.
void Graphics::DrawLine(const core::vector2df& from, const core::vector2df& to, u32 color)
{
	const f32 cx = m_isUI ? kScreenW * 0.5f : 0.f;
	const f32 cy = m_isUI ? kScreenH * 0.5f : 0.f;
	video::SMaterial material;
	material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(EngineVertexAlphaType));
	material.setFlag(video::EMF_LIGHTING, false);
	mVideoDriver->setMaterial(material);
	const video::SColor c(color);
	const video::S3DVertex line[2] = {{from.X - cx, cy - from.Y, 0, 0, 0, 1, c, 0, 0},
	                                  {to.X - cx, cy - to.Y, 0, 0, 0, 1, c, 0, 0}};
	static constexpr u16 indices[2] = {0, 1};
	mVideoDriver->drawVertexPrimitiveList(line, indices, 0, 2, 1, video::EVT_STANDARD, scene::EPT_LINES,
	                                      video::EIT_16BIT, nullptr);
	// Flushed after the line is drawn, so quads queued before this call are painted later than the
	// line.
	Flush2DCache();
}

// The material argument is not read; the caller must have set its material on the driver already.
void Graphics::Render2DVertex(const video::S3DVertex* vertices, u32 vertexCount, const u16* indices,
                              u32 triangleCount, const video::SMaterial&)
{
	mVideoDriver->drawVertexPrimitiveList(vertices, indices, 0, vertexCount, triangleCount,
	                                      video::EVT_STANDARD, scene::EPT_TRIANGLES, video::EIT_16BIT,
	                                      nullptr);
}

// Returns false when a step would pass a limit, and then leaves the world scale as it was. Landing
// exactly on 32 or 48 still counts as a success.
bool Graphics::Zoom(bool out)
{
	m_zoom += out ? -0.5f : 0.5f;
	if (m_zoom > MaxZoom)
	{
		m_zoom = MaxZoom;
		return false;
	}
	if (m_zoom < MinZoom)
	{
		m_zoom = MinZoom;
		return false;
	}
	// Only the whole part of the zoom counts: 47.5 and 47 both give 47/48, so half steps change
	// the scale on every second call.
	m_worldScale = static_cast<f32>(static_cast<s32>(m_zoom)) / MaxZoom;
	return true;
}

bool Graphics::ZoomBungee(float, float b, float, float d)
{
	const f32 hs = static_cast<f32>(mVideoDriver->getScreenSize().Height);
	const f32 m = hs * 1.8375f;
	const f32 e = 1.5f * hs;
	b = std::max(b, m);
	// Applied last, so d wins when it lies below m.
	b = std::min(b, d);
	// At the lower bound, where b equals m, the fraction is 1 and the target comes to 1.
	const f32 target = (e - b) * 0.3333333f / (b + e - 2.f * m) + 0.6666667f;
	constexpr f32 step = 1.f / 48.f;
	// Moves at most 1/48 per call and rests once the target is nearer than that, which avoids
	// swinging around it. m_zoom is untouched, so the next successful Zoom() sets the scale from
	// its own value.
	if (target - m_worldScale >= step)
		m_worldScale += step;
	else if (m_worldScale - target >= step)
		m_worldScale -= step;
	return true;
}

void Graphics::ResetWorldScale()
{
	// Both values are reset together, so that the next Zoom() starts from full size.
	m_worldScale = 1.f;
	m_zoom = MaxZoom;
}

float Graphics::GetDimScale(const core::dimension2d<s32>& size) const
{
	// The factor that stretches the given height to the screen's: half the screen height gives 2.
	// The height must not be zero.
	return kScreenH / static_cast<f32>(size.Height);
}

// The cached camera takes precedence over the manager passed in. A camera found here is used but
// not cached, and without one the result is 0 and the stored focal length stays.
float Graphics::GetFocalLength(scene::ISceneManager* manager)
{
	scene::ICameraSceneNode* camera = m_camera;
	if (!camera)
	{
		if (!manager)
			manager = sceneManager();
		camera = manager ? manager->getActiveCamera() : nullptr;
	}
	if (!camera)
		return 0.f;
	m_focalLength = (kScreenH * 0.5f) / std::tan(camera->getFOV() * 0.5f);
	return m_focalLength;
}
