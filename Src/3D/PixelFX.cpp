/*
 * Restores the per-draw general settings and the depth to fixed defaults.
 */
#include "3D/PixelFX.h"

void PixelFX::Reset()
{
	static constexpr zov::s32 Defaults[6] = {1, 0, 0, 7, 0, 1};
	for (int i = 0; i < 6; ++i)
		m_settings[i] = Defaults[i];
	m_depth = 0.f;
}
