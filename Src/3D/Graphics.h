#pragma once

// The game's 2D drawing service: sets up the engine camera and the video
// driver for a world pass (level coordinates centred on a point, zoomed) or a
// UI pass (1280 x 720 screen coordinates), tells whether a rectangle is on
// screen, and draws textured quads (normally appended to the pass's batch
// layer), filled rectangles and lines. Drawing coordinates grow downwards.
#include "core/rect.h"
#include "core/vector2d.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov
{
class ZovDevice;
namespace video
{
class IVideoDriver;
class ITexture;
} // namespace video
namespace scene
{
class ICameraSceneNode;
class ISceneManager;
} // namespace scene
} // namespace zov

class RenderFX;
class VKTextSceneNode;

// The drawing space (SCREEN_WIDTH x SCREEN_HEIGHT) is defined with the shell's screen sizes.
#include "Common/ShellGlobals.h"

// Set while the level-end rock is painted: its quads clamp their textures and
// sample them unfiltered.
extern bool gRenderingLevelEndRock;

class Graphics
{
public:
	// Quad materials: a fresh one per quad built from its texture, or only the
	// texture of m_material replaced.
	enum MATERIAL_MODE : zov::s32
	{
		MATERIAL_MODE_FRESH = 1,
		MATERIAL_MODE_TEXTURE_ONLY = 2
	};

	// Takes the engine device and its video driver from Root (both must exist).
	Graphics();
	Graphics(zov::ZovDevice* device, zov::video::IVideoDriver* driver);
	virtual ~Graphics();
	Graphics(const Graphics&) = delete;
	Graphics& operator=(const Graphics&) = delete;

	// The layer every pass sends its quads to (the application's first text layer).
	void SetPassLayer(VKTextSceneNode* layer) { m_passLayer = layer; }
	VKTextSceneNode* GetPassLayer() const { return m_passLayer; }

	// A world pass centred on the drawing point (x, -y): callers pass the
	// camera centre with its y negated.
	void Start2DRender(float x, float y);
	void End2DRender();
	void StartUIRender();
	void EndUIRender();
	// In cache mode 1, draws the batch layer's quads now and empties it.
	void Flush2DCache();

	bool IsRectInScreen(const zov::core::rect<float>& rect) const;

	// Draws four prepared vertices (moved into driver space in place) as one
	// quad; texture may be null. Null vertices draw nothing.
	void RenderQuadPerspective(zov::video::S3DVertex* vertices, zov::video::ITexture* texture,
	                           const RenderFX* settings, bool depthTest);
	// Immediate textured quad in screen space (x is not shifted).
	void RenderQuad(const zov::core::rect<float>& rect, zov::video::SMaterial& material);
	// Immediate filled rectangle in screen space.
	void Fill2DRect(const zov::core::rect<float>& rect, zov::u32 color, float depth, bool depthTest);
	// One line in drawing coordinates, then the batch is flushed.
	void DrawLine(const zov::core::vector2df& from, const zov::core::vector2df& to, zov::u32 color);
	void Render2DVertex(const zov::video::S3DVertex* vertices, zov::u32 vertexCount, const zov::u16* indices,
	                    zov::u32 triangleCount, const zov::video::SMaterial& material);

	// Steps the zoom by half a unit; false when it hit 32 or 48.
	bool Zoom(bool out);
	// Eases the world scale toward the target of the distance b (at most d).
	bool ZoomBungee(float a, float b, float c, float d);
	float GetWorldScale() const { return m_isUI ? 1.f : m_worldScale; }
	void ResetWorldScale();
	float GetZoom() const { return m_zoom; }
	float GetDimScale(const zov::core::dimension2d<zov::s32>& size) const;
	float GetFocalLength(zov::scene::ISceneManager* sceneManager);
	virtual void ResetZovSceneManagerCamera();

	bool IsUIRender() const { return m_isUI; }
	const zov::core::rect<zov::s32>& GetVisibleRect() const { return m_visibleRect; }
	const zov::core::rect<zov::s32>& GetSafeRect() const { return m_safeRect; }

	// Set directly by painting code: see MATERIAL_MODE.
	zov::s32 m_materialMode = MATERIAL_MODE_FRESH;
	// A quad goes to the batch layer when m_batchEnabled is set and a layer is
	// named, else it is drawn at once when m_drawDirect is set, else dropped.
	bool m_drawDirect = false;
	bool m_batchEnabled = false;
	VKTextSceneNode* m_batchLayer = nullptr;
	zov::video::SMaterial m_material;

private:
	zov::scene::ISceneManager* sceneManager() const;
	zov::scene::ICameraSceneNode* findCamera();

	zov::core::rect<zov::s32> m_visibleRect;
	zov::core::rect<zov::s32> m_safeRect;
	zov::core::rect<zov::s32> m_screenRect;
	zov::scene::ICameraSceneNode* m_camera = nullptr;
	zov::ZovDevice* mZovDevice;
	zov::video::IVideoDriver* mVideoDriver;
	bool m_isUI = false;
	zov::u16 m_indices[6] = {0, 1, 3, 3, 1, 2};
	float m_focalLength = 0.f;
	float m_savedWorldScale = 1.f;
	float m_savedZoom = 48.f;
	float m_zoom = 48.f;
	float m_worldScale = 1.f;
	VKTextSceneNode* m_passLayer = nullptr;
};
