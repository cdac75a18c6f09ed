#pragma once
// A column's manager (class 121): it stacks the towers that name it above
// its place, turns them toward the nearest hero and runs the column's cycle:
// it waits, then the towers fire one after another from the bottom, and
// after a volley with a hero close in front the column hops tower by tower,
// the top first, to the other side of its offset. It is not drawn; with no
// tower left it retires.
#include "AI/Electronics/CDvdTowerTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <vector>

class CDvdTower;

class CDvdTowerManager final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CDvdTowerManager;
	// Record words: the time between two shots (ms), the hop's offset (px).
	static constexpr int WORD_SHOOT_INTERVAL = 55;
	static constexpr int WORD_TARGET_OFFSET = 56;
	// A hero nearer than this in x after a volley makes the column hop.
	static constexpr float WARNING_RANGE = 300.f;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VOLT};

	enum Mode
	{
		SHOOTING = 0,
		JUMPING = 1,
		WAITING = 2,
	};

	CDvdTowerManager();

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override { return true; }
	void Draw() override {}
	using CLevelActor::Update;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>&) override { return m_bActive && m_towers.empty(); }
	void RefreshLua() override { m_tuning.ReadFromScript(); }
	bool Release() override { return true; }

	// A tower that burst leaves the column.
	void Forget(CDvdTower* tower);
	// Every tower faces the nearest hero along x.
	void UpdateFaceTo();
	// The list's last tower takes the place and hit points of the current
	// one; those in between move down a slot.
	void SwapDvd();

	Mode GetMode() const { return m_mode; }
	float GetJumpOffset() const { return m_jumpOffset; }
	int GetStep() const { return m_step; }
	const std::vector<CDvdTower*>& GetTowers() const { return m_towers; }

private:
	void Wait(float ms);
	void Shoot(float ms);
	void Hop(float ms);

	CDvdTowerTuning m_tuning;
	std::vector<CDvdTower*> m_towers;
	float m_shootInterval = 0.f;
	float m_jumpOffset = 0.f;
	float m_modeTime = 0.f;
	int m_current = 0;
	int m_volleys = 0;
	int m_nextShooter = 0;
	int m_step = 0;
	Mode m_mode = WAITING;
	bool m_afterJump = true;
};
