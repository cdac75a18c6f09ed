#pragma once
// Turns a sprite about where it stands: the renderer turns about the pivot,
// which otherwise stays at the level's origin.
#include "3D/RenderFX.h"
#include "Utility/AnimObject2D.h"
#include "core/quaternion.h"

// Call after the sprite's last move before it is drawn.
inline void TurnAboutItsPlace(AnimObject2D& sprite, const zov::core::quaternion& turn)
{
	RenderFX& fx = sprite.GetRenderFX();
	fx.SetRotate(turn);
	fx.m_pivotX = sprite.m_fPosX;
	fx.m_pivotY = sprite.m_fPosY;
}
