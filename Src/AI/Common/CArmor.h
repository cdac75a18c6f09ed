#pragma once
// The hero's suit lying empty (class 54). It falls onto the ground, slides
// after a hard landing, is thrown up by super-jump triggers and tells every
// falling bare hero that touches it, whose landing then puts it on. A reserve
// suit (word 35 set) stays hidden until a hero loses his suit. It runs the
// generic state; its behaviour is its own update.
#include "AI/Framework/Actor.h"

class CMessagePool;
class CWorm;

class CArmor final : public CActor
{
public:
	static constexpr int kWordAttachActor = 35;
	static constexpr float kGravity = 2200.f;
	static constexpr float kHardLandingSpeed = 500.f;
	static constexpr float kDefaultJumpSpeed = -1200.f;

	CArmor();

	using CActor::Init;
	bool Init() override;
	bool Init(const short* record) override;
	void Reset() override;
	void Activate() override;
	void Update() override;
	bool HasCollision() override { return true; }
	bool IsDead() override { return m_bFinished; }
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float, float) override { return m_bFinished; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	bool Release() override { return true; }

	// False when already worn; otherwise it disappears for good.
	bool PutOnArmor();
	// Whether the hero is told of the suit this frame.
	bool ShouldNotify(CWorm* hero);
	void CheckAndSendArmorNotify();
	// The suit that told a hero of itself this frame, null when none did.
	static CArmor* Notified(CMessagePool& pool);
	// Moves to the frame's new place, landing on ground it crosses.
	void Land(float x, float y);

	bool m_bOnGround = false;
	float m_fJumpSpeed = 0.f;
	float m_fFriction = 0.f;
	bool m_bReserve = false;
	int m_nAttachActorID = -1;
};
