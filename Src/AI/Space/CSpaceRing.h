#pragma once
// A ring of the race tube (class id 23): it marks the tube's axis ahead of
// its hero along a long left-hand bend and fades in as it comes close; the
// manager places them 1000 apart, then 200 apart as the finale row. Rings
// are never hit.
#include "AI/Space/CSpaceObject.h"
#include "Game/LevelData/ActorClassIds.h"

class CSpaceRing final : public CSpaceObject
{
public:
	static constexpr int CLASS_ID = actor_class::CSpaceRing;
	// The bend's radius.
	static constexpr float kBend = 30000.f;

	CSpaceRing();

	void Draw() override;
	void Update() override { CActor::Update(); }
	void Activate() override;
	void InActivate() override;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	bool Init() override;
	bool Release() override { return true; }
	bool IsCollideWithHero() override { return false; }
	void Response() override {}
	bool ResetIfPassed(int classId, float angle, float distance, int player) override;
	void CalculatePosAndScale() override;
	void StartAnimation() override;

	// A ring of the finale row, shown as the finish's.
	void SetFinal() { m_bFinal = true; }
	bool IsFinal() const { return m_bFinal; }

private:
	int m_nRingPlayerIndex = 0;
	bool m_bFinal = false;
};
