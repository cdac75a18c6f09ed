#pragma once
// The balloon, a floating pink organ (class 32): circles its placed point
// and hurts every hero it touches. A whip or gun hit drops it to burst on the
// ground; any other hit bursts it where it floats.
#include "AI/Common/CBalloonTuning.h"
#include "AI/Framework/CPlaceholderActor.h"

class CBalloon : public CPlaceholderActor
{
public:
	static constexpr int kAnimFloating = 0;
	static constexpr int kAnimFalling = 1;
	static constexpr int kAnimBurst = 2;

	CBalloon();

	using CPlaceholderActor::Init;
	using CPlaceholderActor::Update;
	bool Init(const ActorRecord& record) override;
	bool Init() override;
	void Update(float ms) override;
	void Reset() override;
	void Activate() override;
	bool HasCollision() override { return true; }
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;

	// The hero's sprite is shown and the two boxes overlap.
	bool IsCollisionWithHero(CActor* hero);
	// Stops, plays the death effect and sound, and ends.
	void Burst();
	// Moves the falling organ to y, landing on ground it crosses.
	void FallTo(float y);

	bool m_bFalling = false;
	bool m_bLanded = false;
	float m_fRotateAngle = 0.f;
	float m_fFrameMs = 0.f;
	const CBalloonTuning& Tuning() const { return m_Tuning; }

private:
	CBalloonTuning m_Tuning;
};
