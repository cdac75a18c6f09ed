#pragma once
// A disc tower (class 117): one drive of a column its manager stacks. Told
// to fire, it shoots its disc out the way it faces; told to jump, it flies
// the arc to its new place in the column and lands there. Touching it hurts;
// weapons take its hit points, and with none left it bursts and leaves the
// column. Only its manager wakes it.
#include "AI/Electronics/CDvdTowerTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>

class CDvdDisc;
class CDvdTowerManager;

class CDvdTower final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CDvdTower;
	// Record word: the ID of the manager whose column it joins.
	static constexpr int WORD_MANAGER_ID = 35;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_DVD_TOWER};

	CDvdTower();
	~CDvdTower() override;
	CDvdTower(const CDvdTower&) = delete;
	CDvdTower& operator=(const CDvdTower&) = delete;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Draw() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return false; }
	bool CheckInActivate(const zov::core::rect<float>&) override { return m_bActive && IsRemoved(); }
	void RefreshLua() override;
	bool Release() override;

	// The arc to `target`: up to the jump height above the higher end under
	// four times the hero's gravity, then down onto it.
	void Jump(const zov::core::vector2df& target);
	void Fire() { m_firing = true; }
	bool IsFiring() const { return m_firing; }
	bool IsJumping() const { return m_jumping; }
	float GetJumpTime() const { return m_jumpTime; }
	int GetManagerId() const { return m_managerId; }
	void SetManager(CDvdTowerManager* manager) { m_manager = manager; }
	const CDvdDisc* GetDisc() const { return m_disc.get(); }

private:
	void Shoot();
	void FlyJump(float ms);
	void HurtHeroes();
	void TakeHits();

	CDvdTowerTuning m_tuning;
	std::unique_ptr<CDvdDisc> m_disc;
	CDvdTowerManager* m_manager = nullptr;
	zov::core::vector2df m_jumpTarget;
	float m_jumpTime = 0.f;
	float m_jumpElapsed = 0.f;
	int m_managerId = 0;
	bool m_firing = false;
	bool m_jumping = false;
};
