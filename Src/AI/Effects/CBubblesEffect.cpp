/*
 * Moves a fixed number of bubbles that rise, sway and grow, and draws them all with one shared
 * sprite. A bubble's life is a chain of cycles: StartNextCycle draws its speeds and sway,
 * UpdateBubbleCurCycle moves it inside the cycle, and UpdateBubble splits a frame where a cycle
 * ends. Bubbles well outside the view free their slots, and the effect stops once no slot is
 * active.
 */
#include "AI/Effects/CBubblesEffect.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float VIEW_MARGIN = 80.f;
}

bool CBubblesEffect::LoadEffect()
{
	auto sprite = std::make_unique<AnimObject2D>();
	if (!sprite->Load("data/2d/lv_underwater/bubble.celpack", true))
		return false;
	sprite->SetAnimation(0, 1, true);
	sprite->m_bAnimating = true;
	sprite->m_bVisible = true;
	m_pSprite = std::move(sprite);
	return true;
}

void CBubblesEffect::Play(float x, float y, float /*z*/, int /*flags*/)
{
	m_bPlaying = true;
	for (int i = 0; i < MAX_BUBBLES; ++i)
	{
		// When every slot is taken the new bubble is dropped.
		SBubble& b = m_bubbles[i];
		if (b.active)
			continue;
		b.x = b.swayX = x;
		b.y = y;
		b.active = true;
		StartNextCycle(i);
		return;
	}
}

void CBubblesEffect::StartNextCycle(int i)
{
	SBubble& b = m_bubbles[i];
	b.cycleStart += b.cycleLength;
	b.cycleLength = static_cast<float>(Math::Rand(300, 500));
	// Speeds and sway grow with the bubble's time: at a cycleStart of 2000 ms f is 1.6, so vy is
	// drawn from -320 to -240.
	const float f = 0.3f * b.cycleStart / 1000.f + 1.f;
	auto draw = [f](float lo, float hi)
	{ return Math::Rand(static_cast<int>(f * lo * 100.f), static_cast<int>(f * hi * 100.f)) / 100.f; };
	// The sign changes with each cycle, so the bubble sways to alternate sides.
	const bool wasPositive = b.amplitude > 0.f;
	b.amplitude = draw(22.f, 26.f);
	if (wasPositive)
		b.amplitude = -b.amplitude;
	b.vx = draw(-40.f, 40.f);
	b.vy = draw(-200.f, -150.f);
}

void CBubblesEffect::UpdateBubbleCurCycle(int i, float ms)
{
	SBubble& b = m_bubbles[i];
	b.age += ms;
	b.swayX += ms * b.vx / 1000.f;
	// Half a sine wave per cycle: the sway is zero at both ends, so x does not jump when the
	// amplitude changes.
	b.x =
	    b.swayX + std::sin((b.age - b.cycleStart) * std::numbers::pi_v<float> / b.cycleLength) * b.amplitude;
	b.y += ms * b.vy / 1000.f;
	// Starts at a twentieth of full size and reaches full size at an age of about 7.3 seconds.
	b.scale = std::min(1.f, 0.13f * b.age / 1000.f + 0.05f);
}

void CBubblesEffect::UpdateBubble(int i, float ms)
{
	SBubble& b = m_bubbles[i];
	// Lands exactly on each cycle's end: with 30 ms left in the cycle, a 50 ms frame spends 30 in
	// the old one and 20 in the next.
	while (b.age + ms >= b.cycleStart + b.cycleLength)
	{
		const float rest = b.cycleStart + b.cycleLength - b.age;
		UpdateBubbleCurCycle(i, rest);
		StartNextCycle(i);
		ms -= rest;
	}
	UpdateBubbleCurCycle(i, ms);
	const IActorLevel* level = Level();
	if (!level || !level->HasCamera())
		return;
	const zov::core::rect<float> view = level->GetCameraRect();
	if (b.x < view.UpperLeftCorner.X - VIEW_MARGIN || b.x > view.LowerRightCorner.X + VIEW_MARGIN ||
	    b.y < view.UpperLeftCorner.Y - VIEW_MARGIN || b.y > view.LowerRightCorner.Y + VIEW_MARGIN)
		b = SBubble{};
}

void CBubblesEffect::Update(float ms)
{
	if (!m_bPlaying)
		return;
	bool any = false;
	for (int i = 0; i < MAX_BUBBLES; ++i)
		if (m_bubbles[i].active)
		{
			UpdateBubble(i, ms);
			any = any || m_bubbles[i].active;
		}
	m_bPlaying = any;
}

void CBubblesEffect::Draw()
{
	if (!m_bPlaying || !m_pSprite)
		return;
	RenderFX& fx = m_pSprite->GetRenderFX();
	for (const SBubble& b : m_bubbles)
	{
		if (!b.active)
			continue;
		m_pSprite->m_fPosX = b.x;
		m_pSprite->m_fPosY = b.y;
		m_pSprite->m_fPosZ = 0.f;
		// The sprite is shared, so its scale is put back after each bubble.
		const zov::u32 sx = fx.m_scaleX, sy = fx.m_scaleY;
		fx.SetScale(b.scale, b.scale);
		m_pSprite->Draw();
		fx.m_scaleX = sx;
		fx.m_scaleY = sy;
	}
}
