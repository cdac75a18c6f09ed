#pragma once
// A box a hero strikes with his whip: each strike shakes out one falling
// pickup, five per hero in the level; once empty each strike calls out an
// enemy instead. The box owns the pickups it shook out.
#include "AI/Common/CTreasureBoxTuning.h"
#include "AI/Trigger/Trigger.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Game/LevelData/ActorRecord.h"
#include "Game/LevelData/TriggerRecord.h"

#include <functional>
#include <memory>
#include <vector>

class BonusManager;
class CBonusActor;

class CTreasureBox final : public CTrigger
{
public:
	static constexpr int kTreasuresPerPlayer = 5;
	// An empty box calls out the lava world's shadow.
	static constexpr int kShadowClassId = actor_class::CShadow;
	// The level's actor maker, for the enemy of an empty box.
	using ActorSpawner = std::function<void(const ActorRecord&)>;

	CTreasureBox(const TriggerRecord& record, BonusManager& manager, ActorSpawner spawner);
	~CTreasureBox() override;

	void Update() override;
	// A level reset leaves the box as it is; its elements are kept as read.
	void Reset() override {}
	void Load(Reader*) override {}
	bool CheckInActivate(float, float) override { return false; }

	void PutOutTreasure();
	// A new pickup of a random kind 0-5; null when its bank fails.
	CBonusActor* GetBonusTreasure();
	void AddShadow();

	int GetPutOutCount() const { return m_nPutOutCount; }
	const std::vector<std::unique_ptr<CBonusActor>>& GetTreasures() const { return m_Treasures; }

private:
	BonusManager& m_rManager;
	ActorSpawner m_spawner;
	int m_nPutOutCount = 0;
	CTreasureBoxTuning m_Tuning;
	bool m_bHitLatch = false;
	std::vector<std::unique_ptr<CBonusActor>> m_Treasures;
};
