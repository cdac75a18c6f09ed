/*
 * Places a hero's mark and picks its picture. Update chooses ring or arrow from the visibility
 * flag, asks BorderPoint for the arrow's place and angle, and loads the sprite with the result,
 * which Draw then shows. Load has to come first, since both work on the same sprite.
 */
#include "AI/Hero/WormIndicator.h"

#include "core/zovMath.h"
#include "generated/IndicatorAnim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr int kRingAnims[4] = {IndicatorAnim::ring_first, IndicatorAnim::ring_other,
                               IndicatorAnim::ring_other, IndicatorAnim::ring_other};
constexpr int kArrowAnims[4] = {IndicatorAnim::arrow_first, IndicatorAnim::arrow_other,
                                IndicatorAnim::arrow_other, IndicatorAnim::arrow_other};

float AngleOf(const zov::core::vector2df& v)
{
	// y grows downward: up is 90 degrees.
	const float a = std::atan2(-v.Y, v.X) * 180.f / std::numbers::pi_v<float>;
	// atan2 gives -180 to 180, so the lower half is lifted to 180 to 360: straight down comes out
	// as -90 and becomes 270.
	return a < 0.f ? a + 360.f : a;
}

// d scaled to reach `half` along its other axis; a zero axis (the target
// on the centre line) keeps the centre.
float Along(float d, float other, float half)
{
	return std::fabs(other) < 1e-3f ? 0.f : d * half / std::fabs(other);
}
} // namespace

bool CWormIndicator::Load()
{
	m_sprite.m_bAnimating = true;
	return m_sprite.Load(kBank, true);
}

zov::core::vector2df CWormIndicator::BorderPoint(const zov::core::rect<float>& view,
                                                 const zov::core::vector2df& target, float& angle)
{
	const zov::core::vector2df c = view.getCenter();
	const zov::core::vector2df d = target - c;
	const float halfW = view.getWidth() / 2.f, halfH = view.getHeight() / 2.f;
	angle = AngleOf(d);
	// The corner angles split the circle into four edges. An 800 x 600 view has them near 37, 143,
	// 217 and 323 degrees; a target 100 right of and 600 above the centre is at about 80, so it
	// takes the top edge at 100 * 300 / 600 = 50 right of the centre.
	const float topRight = AngleOf({halfW, -halfH}), topLeft = AngleOf({-halfW, -halfH});
	const float bottomLeft = AngleOf({-halfW, halfH}), bottomRight = AngleOf({halfW, halfH});
	if (topRight < angle && angle <= topLeft)
		return {c.X + Along(d.X, d.Y, halfH), view.UpperLeftCorner.Y};
	if (bottomLeft < angle && angle <= bottomRight)
		return {c.X + Along(d.X, d.Y, halfH), view.LowerRightCorner.Y};
	if (topLeft < angle && angle <= bottomLeft)
		return {view.UpperLeftCorner.X, c.Y + Along(d.Y, d.X, halfW)};
	// The right edge is what remains because its range wraps through 0 and cannot be written as
	// one interval.
	return {view.LowerRightCorner.X, c.Y + Along(d.Y, d.X, halfW)};
}

void CWormIndicator::Update(const zov::core::vector2df& hero, bool inView, const zov::core::rect<float>& view,
                            int playerIndex, float ms)
{
	// Player numbers beyond the tables share the other players' marks.
	const int i = std::clamp(playerIndex, 0, 3);
	m_arrow = !inView;
	zov::core::vector2df at = hero;
	m_angle = 0.f;
	if (m_arrow)
		at = BorderPoint(view, hero, m_angle);
	m_sprite.m_fPosX = at.X;
	m_sprite.m_fPosY = at.Y;
	RenderFX& fx = m_sprite.GetRenderFX();
	// Only the arrow sets a rotation, so the reset keeps an earlier turn off the ring.
	fx.Reset();
	if (m_arrow)
	{
		zov::core::quaternion q;
		// An angle of 90, straight up, gives no turn, so the arrow's picture has to point up.
		q.fromAngleAxis((m_angle - 90.f) * zov::core::DEGTORAD, {0.f, 0.f, -1.f});
		fx.SetRotate(q);
	}
	m_sprite.SetAnimation(m_arrow ? kArrowAnims[i] : kRingAnims[i], -1, false);
	m_sprite.Update(ms);
}

void CWormIndicator::Draw(int playerCount)
{
	if (playerCount >= 2 || m_arrow)
		m_sprite.Draw();
}
