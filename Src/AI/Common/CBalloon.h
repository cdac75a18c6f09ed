#pragma once
// The balloon, a floating pink organ (class 32): circles its placed point
// and hurts every hero it touches. A whip or gun hit drops it to burst on the
// ground; any other hit bursts it where it floats. The big rat's attack
// message hits the rat's rider as well. It is shown through a sprite of its
// own; it wakes by the framework's rule and lands by its body's contact with
// the ground; its states are in CBalloonStates.
#include "AI/Common/CBalloonTuning.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "Game/LevelData/ActorClassIds.h"

class CBalloon final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBalloon;
	static constexpr int kAnimFloating = 0;
	static constexpr int kAnimFalling = 1;
	static constexpr int kAnimBurst = 2;

	CBalloon();

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;
	bool InitFromRecord(const ActorRecord& record) override;
	bool Init() override;
	bool LoadRes() override { return LoadSprite(); }
	void Update(float ms) override;
	void Draw() override { DrawSprite(); }
	void Reset() override;
	void Activate() override;
	void InActivate() override { InActivateShown(); }
	void InitActorColBox() override { InitSpriteColBox(); }
	bool HasCollision() override { return true; }
	// Falling, it lands on the level's ground (not on other actors' shapes).
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	// Kept for one update of the balloon.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_messages.ReceiveMsg(msg); }

	// The hero's sprite is shown and the two boxes overlap.
	bool IsCollisionWithHero(CActor* hero);
	bool IsFalling() const { return m_bFalling; }
	float GetRotateAngle() const { return m_fRotateAngle; }
	const CBalloonTuning& Tuning() const { return m_Tuning; }

private:
	friend class CBalloonFloating;
	friend class CBalloonDead;

	// Stops, plays the death effect and sound, and ends.
	void Burst();

	bool m_bFalling = false;
	bool m_bLanded = false;
	float m_fRotateAngle = 0.f;
	float m_fFrameMs = 0.f;
	CBalloonTuning m_Tuning;
	CMessagePool m_messages;
};
