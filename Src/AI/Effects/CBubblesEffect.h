#pragma once

// Bubbles rising from a submarine or a valve: up to 30 at once, drawn with
// one shared sprite, growing as they age and swaying wider and rising faster
// with every sway cycle, gone once they drift out of view.
#include "AI/Effects/CEffect.h"
#include "Utility/AnimObject2D.h"

#include <array>
#include <memory>

class CBubblesEffect final : public CEffect
{
public:
	static constexpr int MAX_BUBBLES = 30;

	struct SBubble
	{
		float x, y, scale, swayX, vx, vy;
		float cycleLength, amplitude, cycleStart, age; // ms, units, ms, ms
		bool active;
	};

	CBubblesEffect() : CEffect(EFFECT_BUBBLES) {}

	bool LoadEffect() override;
	void UnloadEffect() override { m_pSprite.reset(); }
	void Update(float ms) override;
	void Draw() override;
	// Starts the first free bubble at (x, y); z and flags are unused.
	void Play(float x, float y, float z, int flags) override;

	// Milliseconds between the bubbles of an emitter.
	static int GetBubbleIntervalTime() { return 700; }
	const SBubble& GetBubble(int i) const { return m_bubbles[i]; }

private:
	void StartNextCycle(int i);
	void UpdateBubbleCurCycle(int i, float ms);
	void UpdateBubble(int i, float ms);

	std::unique_ptr<AnimObject2D> m_pSprite;
	std::array<SBubble, MAX_BUBBLES> m_bubbles{};
};
