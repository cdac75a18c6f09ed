#pragma once
// A lava-world shadow monster: it floats where it is, turned to the nearest
// hero, until one comes within reach, then swoops at a point above him,
// bites on contact and harries him until it has been on him long enough,
// when it settles again. It has no body and passes through everything.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CShadow final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CShadow;
	// The hero's row of the enemy attacks it deals; the blow counts as a plasma shot.
	static constexpr int ATTACK_KIND = 16;
	static constexpr int ATTACK_TYPE = 2;
	// A hero this near on both axes wakes it.
	static constexpr int REACH = 299;
	// The least time between two aims.
	static constexpr unsigned AIM_MS = 600;
	// It swoops at this far above its hero, and holds still vertically
	// between that and half of it.
	static constexpr float ABOVE = 150.f;
	static constexpr float ABOVE_HOLD = 75.f;
	static constexpr float AIM_PULL = 8.f;
	static constexpr float CHASE_PULL = 1500.f;
	static constexpr float MAX_SPEED = 3000.f;

	CShadow();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SHADOW};

	using CLevelActor::Init;
	bool Init() override;
	void Update(float ms) override;
	bool HasCollision() override { return false; }
	void Activate() override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// More than AIM_MS since the last aim.
	bool IsTimeOut();
	void ResetTime();
	bool IsCollisionWithHero(CActor* hero);
	// A blow this frame costs hit points; the last one ends it.
	void CheckAttack();
	// The nearest main player, or null.
	CActor* NearestHero() const;

	CActor* GetTarget() const { return m_target; }
	const zov::core::vector2df& GetAim() const { return m_aim; }

private:
	friend class CShadowInit;
	friend class CShadowBite;

	zov::core::vector2df m_aim;
	unsigned m_lastAim = 0;
	int m_lastFrame = 0;
	CActor* m_target = nullptr;
};
