#pragma once
// The electronics world's spider (class 103): it lowers itself on a thread
// from a fixed point, then swings on it like a pendulum; a hero below it in
// line with the thread draws a burst of venom drops from the pool it owns.
// Touching it hurts. Weapons hurt it no more often than its hurt time, a
// capacitor's blast always; dead, it drops off the thread and bursts.
#include "AI/Electronics/CSpiderTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/SpiderRecord.h"

#include <memory>
#include <vector>

class CVenom;

class CSpider final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = SpiderRecord::CLASS_ID;
	// The hero's damage table row of a touch.
	static constexpr int ATTACK_SPIDER = 40;
	// The bank frame of the spitting animation at which a drop is spat.
	static constexpr int SPIT_FRAME = 15;
	// Record words: the thread's lengths, the swing, the speeds, the burst.
	static constexpr int WORD_GOSSAMER_MIN = SpiderRecord::WORD_GOSSAMER_MIN;
	static constexpr int WORD_GOSSAMER_MAX = SpiderRecord::WORD_GOSSAMER_MAX;
	static constexpr int WORD_GOSSAMER_ANGLE = SpiderRecord::WORD_GOSSAMER_ANGLE;
	static constexpr int WORD_FALL_VELOCITY = SpiderRecord::WORD_FALL_VELOCITY;
	static constexpr int WORD_VELOCITY = SpiderRecord::WORD_VELOCITY;
	static constexpr int WORD_ATTACK_NUM = SpiderRecord::WORD_ATTACK_NUM;
	// Bursts are capped (the pool holds one drop more).
	static constexpr int MAX_ATTACK_NUM = 16;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SPIDER};

	CSpider();
	~CSpider() override;
	CSpider(const CSpider&) = delete;
	CSpider& operator=(const CSpider&) = delete;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Draw() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// Keeps it on the circle of the thread, gives the swing back its speed
	// at the bottom, pulls it toward the middle and turns it with the thread.
	void ComputeTrack();
	// A touch hurts one hero; a hero in line with the thread below it while
	// it swings outward starts a burst (true).
	bool CheckAttack();
	// Takes a hit that counts: true.
	bool CheckBeAttack();
	// Spits one drop at the spitting frame, once a pass.
	void Attack();
	bool IsCollisionWithHero(int index);

	// The states' view.
	void Hang();
	void StartLowering();
	bool IsLowered() const;
	// Leaves the lowering at the swing's full speed.
	void StartSwingSpeed() { SetV(m_velocity, 0.f); }
	void StartSwing();
	void StartSpitting();
	void Die();
	bool HasLanded() const { return m_onGround; }
	void Land();
	bool IsAttacking() const { return m_attacking; }
	int GetShotsLeft() const { return m_shotsLeft; }
	int GetShotsPerBurst() const { return m_attackNum; }
	float GetDeceleration() const { return m_deceleration; }
	float GetThreadAngle() const { return m_angle; }
	zov::core::vector2df GetFixedPoint() const { return GetHomePoint(); }
	const std::vector<std::unique_ptr<CVenom>>& GetDrops() const { return m_drops; }

private:
	void Turn(float angle);

	CSpiderTuning m_tuning;
	std::vector<std::unique_ptr<CVenom>> m_drops;
	float m_hurtTimer = 0.f;
	float m_angle = 0.f;
	float m_gossamerMin = 0.f;
	float m_gossamerMax = 0.f;
	float m_velocity = 0.f;
	float m_fallVelocity = 0.f;
	float m_deceleration = 0.f;
	int m_attackNum = 1;
	int m_shotsLeft = 0;
	bool m_attacking = false;
	bool m_shotDone = false;
	bool m_onGround = false;
	bool m_groundResponse = true;
};
