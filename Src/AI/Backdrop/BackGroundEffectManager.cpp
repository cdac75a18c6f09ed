/*
 * Draws a water texture over a fixed stretch of the world, shifted by the camera position so that
 * it scrolls with the level. The texture is fetched on the first draw that has a level, a camera
 * and both services, and asked for again while it is null. The destructor hands it back through
 * the driver, so the driver must outlive this object.
 */
#include "AI/Backdrop/BackGroundEffectManager.h"

#include "3D/Graphics.h"
#include "AI/Framework/IActorLevel.h"
#include "Game/Root.h"
#include "video/IVideoDriver.h"

BackGroundEffectManager::BackGroundEffectManager(Graphics* graphics, zov::video::IVideoDriver* driver)
    : m_pGraphics(graphics), m_pDriver(driver)
{
	if (Root::msSingleton)
	{
		if (!m_pGraphics)
			m_pGraphics = Root::msSingleton->GetGraphics();
		if (!m_pDriver)
			m_pDriver = Root::msSingleton->GetVideoDriver();
	}
}

BackGroundEffectManager::~BackGroundEffectManager()
{
	if (m_pWater && m_pDriver)
		m_pDriver->removeTexture(m_pWater);
}

zov::core::rect<float> BackGroundEffectManager::WaterRect(float cx, float cy)
{
	// The cast cuts toward zero, not down: -105.5 becomes -105 and 105.5 becomes 105.
	auto trunc = [](float v) { return static_cast<float>(static_cast<int>(v)); };
	return {trunc(-5.f - cx), trunc(9334.f - cy), trunc(2015.f - cx), trunc(10060.f - cy)};
}

void BackGroundEffectManager::DrawShaderEffect()
{
	const IActorLevel* level = m_pLevel;
	if (!level || !level->HasCamera() || !m_pGraphics || !m_pDriver)
		return;
	if (!m_pWater)
		m_pWater = m_pDriver->getTexture(WATER_TEXTURE);
	if (!m_pWater)
		return;
	const zov::core::rect<float> quad =
	    WaterRect(static_cast<float>(level->GetCameraPosX()), static_cast<float>(level->GetCameraPosY()));
	m_pGraphics->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
	zov::video::SMaterial material = m_pGraphics->m_material;
	material.setMaterialType(zov::video::EMT_SOLID);
	material.setTexture(0, m_pWater);
	m_pGraphics->RenderQuad(quad, material);
}
