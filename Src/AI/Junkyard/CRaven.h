#pragma once
// The junkyard's raven: flies above the first hero, swoops at him when he is
// ahead and below, lands on his head and pecks him once, then flies away for
// good. Struck it loses feathers and is knocked back; killed it drops them
// all and falls.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CRavenTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>
#include <vector>

class CRaven final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CRaven;
	// Feather counts the tuning may ask for.
	static constexpr int MAX_FEATHERS = 64;
	static constexpr int ATTACK_TOUCH = 1;
	static constexpr int ATTACK_PECK = 5;
	// Record word: non-zero lets the raven peck.
	static constexpr int RECORD_PECK = 12;
	// Half its spread wings: it comes no nearer a rock face, tested at these
	// heights about its middle (the drawing is 128 x 96, centred).
	static constexpr float WALL_HALF_WIDTH = 52.f;
	static constexpr float WALL_PROBES_Y[] = {-34.f, 0.f, 24.f};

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

	// The unit vector along (x, y); zero for a zero vector.
	static zov::core::vector2df Unit(float x, float y);
	// The whole damage of one peck on the hero.
	int PeckDamage(int crowpeck) const;
	const CRavenTuning& Tuning() const { return m_Tuning; }
	// The feathers in flight, and the room there is for them.
	int GetFeatherCount() const { return m_nFeatherCount; }
	int GetFeatherRoom() const { return static_cast<int>(m_Feathers.size()); }
	// The point the raven aims at above the first hero.
	float AimY() const;
	// Its record lets it peck (once: a reset forbids it).
	bool CanPeck() const { return m_bCanPeck; }
	// Time spent in the timed states (swoop, peck, hurt) in ms.
	float GetStateTime() const { return m_fStateTime; }

private:
	friend class CRavenStateInit;
	friend class CRavenStateNormal;
	friend class CRavenStatePrepareSwoopDown;
	friend class CRavenStateSwoopDown;
	friend class CRavenStatePeck;
	friend class CRavenStateFlyAway;
	friend class CRavenStateHurt;
	friend class CRavenStateDead;

	void ResetActorState();
	// Undoes this frame's move from fromX into a rock face.
	void KeepOutOfWalls(float fromX);
	bool IsCollisionWithHero();
	// Touch damage to the first hero when the raven meets him.
	bool TryToAttack();
	// Feathers first..last-1 fly off from the raven.
	void BurstFeathers(int first, int last);
	// The hit recorded this frame: the raven takes its damage and cries out.
	void TakeHit();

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
	CRavenTuning m_Tuning;
};
