#pragma once
// The hero's suit lying empty (class 54). It falls onto the ground, slides
// after a hard landing, is thrown up by super-jump triggers and tells every
// falling bare hero that touches it, whose landing then puts it on. A reserve
// suit (word 35 set) stays hidden until a hero loses his suit.
#include "AI/CPlaceholderActor.h"

class CWorm;

class CArmor : public CPlaceholderActor
{
public:
	static constexpr int kWordAttachActor = 35;
	static constexpr float kGravity = 2200.f;
	static constexpr float kHardLandingSpeed = 500.f;
	static constexpr float kDefaultJumpSpeed = -1200.f;

	CArmor();

	using CPlaceholderActor::Init;
	using CPlaceholderActor::Update;
	bool Init(const ActorRecord& record) override;
	void Reset() override;
	void Activate() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	bool IsDead() override { return m_bFinished; }
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>&) override { return IsActive() && m_bFinished; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;

	// False when already worn; otherwise it disappears for good.
	bool PutOnArmor();
	// Whether the hero is told of the suit this frame.
	bool ShouldNotify(CWorm* hero);
	void CheckAndSendArmorNotify();
	// Moves to the frame's new place, landing on ground it crosses.
	void Land(float x, float y);

	bool m_bOnGround = false;
	float m_fJumpSpeed = 0.f;
	float m_fFriction = 0.f;
	bool m_bReserve = false;
	int m_nAttachActorID = -1;
};
