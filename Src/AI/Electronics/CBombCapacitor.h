#pragma once
// An exploding capacitor: the first hero weapon that strikes it sets off its
// blast, which at the blast's end breaks every enemy and electric fan within
// its radius (heroes never), chains to capacitors in reach, and throws a bonus
// toward the hero who set it off. A level reset brings it back.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CBombCapacitor final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBombCapacitor;
	static constexpr int WORD_ANGLE = 38;
	static constexpr int WORD_DAMAGE_RANGE = 65;
	// A negative radius word gives this one.
	static constexpr float kDefaultRadius = 400.f;
	// The attack row its blast records.
	static constexpr int kBlastAttack = 2;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BOMB_CAPACITOR};

	CBombCapacitor();

	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Update(float ms) override;
	bool HasCollision() override { return false; }
	void Activate() override;
	bool Release() override { return true; }

	// The blast: a lethal attack on every candidate strictly inside the radius.
	void TryToAttack();
	float GetRadius() const { return m_radius; }
	float GetAngle() const { return m_angle; }
	bool IsBlasting() const;
	// Who set it off.
	CActor* GetIgniter() const { return m_igniter; }

private:
	float m_radius = kDefaultRadius;
	float m_angle = 0.f;
	CActor* m_igniter = nullptr;
};
