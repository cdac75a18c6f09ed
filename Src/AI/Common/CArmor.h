#pragma once
// The hero's suit lying empty (class 54). It falls onto the ground, slides
// after a hard landing, is thrown up by super-jump triggers and tells every
// falling bare hero that touches it, whose landing then puts it on. A reserve
// suit (word 35 set) stays hidden until a hero loses his suit. It runs the
// generic state; its behaviour is its own update.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CMessagePool;
class CWorm;

class CArmor final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CArmor;
	static constexpr int kWordAttachActor = 35;
	static constexpr float kGravity = 2200.f;
	static constexpr float kHardLandingSpeed = 500.f;
	static constexpr float kDefaultJumpSpeed = -1200.f;

	CArmor();

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Activate() override;
	void Update(float ms) override;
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

	bool IsOnGround() const { return m_bOnGround; }
	// The launch a pad gave it this frame (0 when none), and its slide's
	// braking; both may be set afresh.
	float GetJumpSpeed() const { return m_fJumpSpeed; }
	void SetJumpSpeed(float speed) { m_fJumpSpeed = speed; }
	float GetFriction() const { return m_fFriction; }
	void SetFriction(float friction) { m_fFriction = friction; }
	// A reserve suit names the actor (word 35) it stands in for.
	bool IsReserve() const { return m_bReserve; }
	int GetAttachActorId() const { return m_nAttachActorID; }

private:
	bool m_bOnGround = false;
	float m_fJumpSpeed = 0.f;
	float m_fFriction = 0.f;
	bool m_bReserve = false;
	int m_nAttachActorID = -1;
};
