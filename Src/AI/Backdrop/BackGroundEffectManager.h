#pragma once

// The bungee level's sea: one textured quad over a fixed stretch of the
// world, drawn with the far background.
#include "core/rect.h"

namespace zov::video
{
class IVideoDriver;
class ITexture;
} // namespace zov::video
class AnimObject2D;
class Graphics;
class IActorLevel;

class BackGroundEffectManager final
{
public:
	static constexpr const char* WATER_TEXTURE = "data/2d/lv_bungee/bungee_bg_water.tga";

	// Draws through the given service and driver (Root's when null).
	explicit BackGroundEffectManager(Graphics* graphics = nullptr,
	                                 zov::video::IVideoDriver* driver = nullptr);
	~BackGroundEffectManager();
	BackGroundEffectManager(const BackGroundEffectManager&) = delete;
	BackGroundEffectManager& operator=(const BackGroundEffectManager&) = delete;

	void SetBackGround(AnimObject2D* sprite) { m_pBackGround = sprite; }
	void Update(float) {}
	void Draw() {}
	// Draws the sea; nothing without a level, its camera or the texture.
	void DrawShaderEffect();

	// The sea's rectangle relative to the camera centre (cx, cy).
	static zov::core::rect<float> WaterRect(float cx, float cy);
	zov::video::ITexture* GetWaterTexture() const { return m_pWater; }

	// The level whose camera the shader effect follows.
	void SetLevel(const IActorLevel* level) { m_pLevel = level; }

private:
	const IActorLevel* m_pLevel = nullptr;
	Graphics* m_pGraphics;
	zov::video::IVideoDriver* m_pDriver;
	AnimObject2D* m_pBackGround = nullptr;
	zov::video::ITexture* m_pWater = nullptr;
};
