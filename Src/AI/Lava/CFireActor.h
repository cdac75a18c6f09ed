#pragma once
// The lava world's fire, one of four kinds by its record: a spout that
// bursts and smoulders, a burst that comes back after a random pause, an
// invisible line spawner that leaves short flames along its ground line, and
// a rolling fire that wakes when a hero comes near and rolls along its line
// leaving a trail of flames. The cat boss owns a fifth kind, the ball: it
// waits, flies, lands on level ground and rolls like a rolling fire, and
// flares out against the cat's pillar, wearing it down. Spawners own ten
// flames of their own, updated and drawn by them, outside the level's lists.
// Flames burn the heroes they touch.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lava/CFireTuning.h"
#include "Game/LevelData/FireRecord.h"

#include <memory>
#include <vector>

class CGrimtab;

class CFireActor final : public CLevelActor
{
public:
	// The record's kinds, and the ball only the cat boss makes.
	enum Kind
	{
		SPOUT = FireRecord::SPOUT,
		RANDOM = FireRecord::RANDOM,
		LINE = FireRecord::LINE,
		ROLL = FireRecord::ROLL,
		BALL = 4,
	};
	static constexpr int CLASS_ID = FireRecord::CLASS_ID;
	// The record words of a fire.
	static constexpr int WORD_FIRE_TYPE = FireRecord::WORD_FIRE_TYPE;
	static constexpr int WORD_FIRELINE_RANGE = FireRecord::WORD_FIRELINE_RANGE;
	static constexpr int WORD_FIRELINE_OFFSET = FireRecord::WORD_FIRELINE_OFFSET;
	static constexpr int WORD_FIREROLL_SPEED = FireRecord::WORD_FIREROLL_SPEED;
	// The hero's row of the enemy attacks a fire deals.
	static constexpr int ATTACK_KIND = 15;
	static constexpr int FLAMES = 10;
	// A ball's flames and what it takes off the pillar it flares against.
	static constexpr int BALL_SPACING = 60;
	static constexpr float BALL_FLAME_FPS = 35.f;
	static constexpr int PILLAR_BURN = 5;
	// The cat's shot leaves with this velocity (px/s) unless it is dropped.
	static constexpr float BALL_SHOT_VX = -700.f;
	static constexpr float BALL_SHOT_VY = 300.f;

	CFireActor();
	~CFireActor() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ANY_ENEMY, true};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void RefreshLua() override;
	void Draw() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	bool Release() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	// A ball's body rests on its origin, where it rolls on.
	void InitActorColBox() override;

	// Makes this fire one of the cat's balls, with its ten flames; before
	// LoadRes, which loads the flames too.
	void InitBallFire(CGrimtab* cat);
	// A ball taken from the cat's pool: timer, landing, burning and finish cleared.
	void ClearForReuse();
	// A ball over the cat's standing pillar wears it down and flares out.
	void TryToBurnPillar();

	// One spawning step of a spawner whose timer has run on.
	void PlayLineFire();
	// The first flame not burning, or null.
	CFireActor* GetNextFire();
	// Burns every main player the fire touches.
	void TryToAttack();
	bool IsCollisionWithHero(int i);
	// The ms between two flames of a spawner; -1 when it spawns none.
	int SpawnInterval() const;

	int GetKind() const { return m_kind; }
	bool IsSpawner() const { return !m_children.empty(); }
	const CFireActor* GetOwner() const { return m_owner; }
	const std::vector<std::unique_ptr<CFireActor>>& GetFlames() const { return m_children; }
	const CFireTuning& Tuning() const { return m_tuning; }
	float GetTimer() const { return m_timer; }
	void SetTimer(float ms) { m_timer = ms; }
	void AddTime(float ms) { m_timer += ms; }
	int GetDelay() const { return m_delay; }
	void SetDelay(int ms) { m_delay = ms; }
	float GetRollSpeed() const { return m_rollSpeed; }
	void SetRollSpeed(float pxPerS) { m_rollSpeed = pxPerS; }
	const zov::core::vector2df& GetBallVelocity() const { return m_ballV; }
	void SetBallVelocity(float vx, float vy) { m_ballV.set(vx, vy); }
	bool HasLanded() const { return m_landed; }
	bool HasBurnt() const { return m_burnt; }
	const CGrimtab* GetCat() const { return m_cat; }
	// On and off its line physics (spawners).
	void LockToLine();
	// Seen and animating, or hidden and still.
	void Show(bool shown);

private:
	float m_timer = 0.f;
	int m_kind = SPOUT;
	// The spawner of a flame; null for a level fire.
	CFireActor* m_owner = nullptr;
	int m_delay = 0;
	int m_range = 0;
	int m_spacing = 0;
	float m_rollSpeed = 800.f;
	zov::core::vector2df m_ballV{BALL_SHOT_VX, BALL_SHOT_VY};
	// The cat that owns a ball; null for every other fire.
	CGrimtab* m_cat = nullptr;
	bool m_landed = false;
	bool m_burnt = false;
	std::vector<std::unique_ptr<CFireActor>> m_children;
	CFireTuning m_tuning;
};
