#pragma once
// A lava-world gate that blocks the way: a whipped gate control sends every
// active gate up to its opening height, where it stays while the control's
// switch animation plays; then it drops back. Touching its edge hurts.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Lava/CGateTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CGate final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGate;
	// The hero's row of the enemy attacks a gate deals.
	static constexpr int ATTACK_KIND = 13;

	CGate();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_GATE};

	using CLevelActor::Init;
	bool Init() override;
	void RefreshLua() override;
	void Reset() override;
	void Update(float ms) override;
	bool IsAutoAimingTarget(int) override { return false; }
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void CreatePhysics(b2World* world) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_messages.ReceiveMsg(msg); }
	bool Release() override { return true; }

	// Whether main player i's box meets the gate's damaging box.
	bool IsCollisionWithHero(int i);
	float GetRestY() const { return m_restY; }
	const CActor* GetController() const { return m_controller; }
	const CGateTuning& Tuning() const { return m_tuning; }

private:
	CMessagePool m_messages;
	// The strip along the top, hurting ground.
	ShapeProperties m_topStrip;
	CActor* m_controller = nullptr;
	float m_restY = 0.f;
	CGateTuning m_tuning;
};
