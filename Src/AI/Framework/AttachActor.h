#pragma once
// A light actor thrown, shot or shed by a host actor (projectiles, thrown
// items, boss parts, shell casings): kept in the process-wide pool instead of
// the level's lists and driven by its host. It answers ground contacts with
// the response its collision type names and hurts the heroes it touches.
#include "AI/Framework/Actor.h"
#include "AI/Framework/ActorState.h"
#include "AI/Framework/IAttachActor.h"
#include "AI/Framework/NoParamSingleton.h"

class CAttachActor final : public CActor, public IAttachActor
{
public:
	CAttachActor(CActor* host, float bounceFactor);
	CAttachActor(const CAttachActor&) = default;
	CAttachActor& operator=(const CAttachActor&) = default;
	~CAttachActor() override = default;

	void Draw() override { CActor::Draw(); }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	// The hero that holds or carries it announces itself (tag WORM, kind 0x8000).
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	bool Init() override;
	bool Release() override { return true; }

	// Whether the boxes overlap strictly.
	bool IsCollisionWithHero(CActor* hero);
	// Records an attack (enemy kind 1) on every main player it overlaps,
	// unless it is drawn upside down.
	void TryToAttack();
	CActor* GetHero();
	// Back to the hand-out defaults: not in use, at rest, response armed,
	// bounce 0.5, type 1.
	void ResetActorState();
	// A pooled copy of this one with its collision box set up.
	CAttachActor* Clone();

	// The casings' view of it.
	AnimObject2D& GetSprite() override { return *this; }
	using CActor::LoadRes;
	bool LoadRes(const char* path) override { return Load(path, true); }
	void Prepare(int mode) override;
	// Answers no ground contact until the next SetMotion; it stays in use.
	void EndFlight() override
	{
		m_bCollisionResponse = false;
		m_bHitFromAbove = false;
	}
	void SetMotion(const zov::core::vector2df& velocity, const zov::core::vector2df& acceleration) override;
	// Its whole update (the frame clock gives the time).
	void Update(float ms) override;
	using CActor::Update;

	// The actor that throws, shoots or sheds it; null for a pooled one.
	CActor* GetHost() const { return m_pHost; }
	void SetHost(CActor* host) { m_pHost = host; }
	// Whether it answers the next ground contact.
	bool RespondsToGround() const { return m_bCollisionResponse; }
	void SetGroundResponse(bool on) { m_bCollisionResponse = on; }
	bool WasHitFromAbove() const { return m_bHitFromAbove; }
	void SetHitFromAbove(bool above) { m_bHitFromAbove = above; }
	float GetBounceFactor() const { return m_fBounceFactor; }
	void SetBounceFactor(float factor) { m_fBounceFactor = factor; }
	int GetCollisionType() const { return m_nCollisionType; }
	void SetCollisionType(int type) { m_nCollisionType = type; }
	bool IsInUse() const { return m_bInUse; }
	void SetInUse(bool used) { m_bInUse = used; }

private:
	CActor* m_pHost = nullptr;
	bool m_bCollisionResponse = true;
	float m_fBounceFactor = 0.5f;
	int m_nCollisionType = 1;
	// The last ground contact came from above (normal y < 0).
	bool m_bHitFromAbove = false;
	bool m_bInUse = false;
};

// The state of an attach actor that just flies: no checks, motion only.
class AttachActorStateInit : public CActorState, public NoParamSingleton<AttachActorStateInit>
{
};
