/*
 * Counts frame time down to space out puffs and plays them through the level's effect manager; Due
 * only keeps the clock, so the caller follows it with Play.
 */
#include "AI/Underwater/BubblePuffer.h"

#include "AI/Effects/CBubblesEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/ErrorLog.h"

void BubblePuffer::Restart()
{
	m_ms = static_cast<float>(CBubblesEffect::GetBubbleIntervalTime());
}

bool BubblePuffer::Due(float ms)
{
	m_ms -= ms;
	if (m_ms > 0.f)
		return false;
	// Adding instead of assigning carries the overshoot on: at -5 with an interval of 200, the
	// next puff is 195 ms away.
	m_ms += static_cast<float>(CBubblesEffect::GetBubbleIntervalTime());
	return true;
}

void BubblePuffer::Play(const IActorLevel* level, float x, float y)
{
	CEffectManager* effects = level ? level->GetEffectManager() : nullptr;
	CEffect* bubbles = effects ? effects->GetEffect(CEffect::EFFECT_BUBBLES) : nullptr;
	if (bubbles)
		bubbles->Play(x, y, 0.f, 0);
	else if (!m_missingLogged)
	{
		m_missingLogged = true;
		LogError("This level brings no bubbles; its submarines and valves puff none.");
	}
}
