#pragma once
// The junkyard's raven: flies above the first hero, swoops at him when he is
// ahead and below, lands on his head and pecks him once, then flies away for
// good. Struck it loses feathers and is knocked back; killed it drops them
// all and falls.
#include "AI/Framework/ActorCast.h"
#include "AI/Junkyard/CJunkyardActor.h"

#include <memory>
#include <vector>

class CRaven : public CJunkyardActor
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

	bool Init(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CJunkyardActor::CheckInActivate;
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
	static int PeckDamage(int crowpeck);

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

	inline static float RAVEN_TARGET_OFFSET_Y = 100.f;
	inline static float RAVEN_FLY_SPEED_X = 300.f;
	inline static float RAVEN_FLY_SPEED_Y = 300.f;
	inline static float RAVEN_FLY_UP_Y_DISTANCE = 70.f;
	inline static float RAVEN_TURN_DISTANCE = 35.f;
	inline static float RAVEN_START_SWOOP_DOWN_MAX_X_DISTANCE = 50.f;
	inline static float RAVEN_START_SWOOP_DOWN_MAX_Y_DISTANCE = 240.f;
	inline static float RAVEN_START_SWOOP_DOWN_MIN_Y_DISTANCE = 50.f;
	inline static float RAVEN_FORCE_START_SWOOP_DOWN_X_DISTANCE = 15.f;
	inline static float RAVEN_PREPARE_SWOOP_DOWN_SPEED_X = 300.f;
	inline static float RAVEN_PREPARE_SWOOP_DOWN_SPEED_Y = 300.f;
	inline static float RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_X = 1000.f;
	inline static float RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_Y = 1000.f;
	inline static float RAVEN_SWOOP_DOWN_SPEED_X = 200.f;
	inline static float RAVEN_SWOOP_DOWN_SPEED_Y = 200.f;
	inline static float RAVEN_SWOOP_DOWN_ACCELERATE_X = 250.f;
	inline static float RAVEN_SWOOP_DOWN_ACCELERATE_Y = 250.f;
	inline static float RAVEN_STOP_SWOOP_DOWN_Y_DISTANCE = 25.f;
	inline static float RAVEN_PECK_RANGE = 40.f;
	inline static float RAVEN_PECK_OFFSET_X = 0.f;
	inline static float RAVEN_PECK_OFFSET_Y = 70.f;
	inline static float RAVEN_FLY_AWAY_SPEED_X = 300.f;
	inline static float RAVEN_FLY_AWAY_SPEED_Y = 300.f;
	inline static float RAVEN_HURT_SPEED = 100.f;
	inline static float RAVEN_HURT_TIME = 700.f;
	inline static float RAVEN_PECK_TIME = 3001.f;
	inline static float RAVEN_PECK_INTERVAL = 300.f;
	inline static int FEATHER_NUM = 20;
	inline static int FEATHER_HURT_NUM = 5;
	inline static bool s_bLoaded = false;
};
