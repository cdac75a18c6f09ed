#pragma once
// The junkyard's raven: flies above the first hero, swoops at him when he is
// ahead and below, lands on his head and pecks him once, then flies away for
// good. Struck it loses feathers and is knocked back; killed it drops them
// all and falls.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CRavenTuning.h"

#include <memory>
#include <vector>

class CRaven : public CLevelActor
{
public:
	// Feather counts the tuning may ask for.
	static constexpr int MAX_FEATHERS = 64;
	static constexpr int ATTACK_TOUCH = 1;
	static constexpr int ATTACK_PECK = 5;
	// Record word: non-zero lets the raven peck.
	static constexpr int RECORD_PECK = 12;

	CRaven();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_RAVEN};

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	void RefreshLua() override;
	bool Release() override { return true; }
	virtual void ResetActorState();

	bool IsCollisionWithHero();
	bool TryToAttack();
	// Feathers first..last-1 fly off from the raven.
	void BurstFeathers(int first, int last);
	// The point the raven aims at above the first hero.
	float AimY() const;
	// The unit vector along (x, y); zero for a zero vector.
	static zov::core::vector2df Unit(float x, float y);
	// The whole damage of one peck on the hero.
	int PeckDamage(int crowpeck) const;
	const CRavenTuning& Tuning() const { return m_Tuning; }

	struct Feather
	{
		std::unique_ptr<AnimObject2D> sprite;
		zov::core::vector2df dir;
		zov::core::vector2df pos;
		unsigned time = 0;
		float turnTime = 0.f;
		float speed = 0.f;
		unsigned angle = 0;
		unsigned spin = 0;
	};
	std::vector<Feather> m_Feathers;
	int m_nFeatherCount = 0;
	float m_fStateTime = 0.f;
	bool m_bCanPeck = true;
	bool m_bDead = false;
	bool m_bCanBounce = true;

private:
	CRavenTuning m_Tuning;
};
