#pragma once
// A twinkling star of the race sky (class id 123): it drifts with the clouds
// at each hero's speed, wraps back one screen up and left, and shrinks to a
// tenth and grows back out of step with the others.
#include "AI/Framework/CLevelActor.h"
#include "AI/Space/CSpaceRaceTuning.h"
#include "Game/LevelData/ActorClassIds.h"
#include "core/vector3d.h"

#include <array>

class CSpaceStar final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSpaceStar;
	static constexpr float SPACESTAR_CHANGE_SPEED = 4.f;
	static constexpr float SPACESTAR_LARGE_TIME = 800.f;

	CSpaceStar();

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Update;

	void Draw() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	void Activate() override;
	bool CheckActivate(float, float) override { return !m_bActive; }
	bool CheckInActivate(float, float) override { return false; }
	void RefreshLua() override;

private:
	friend class CSpaceStarTestPeer;

	// Where each player's view shows the star.
	std::array<zov::core::vector3df, 2> m_vViewPos{};
	int m_nStarType = 0;
	float m_fSizeDivisor = 1.f;
	bool m_bRegrowing = false;
	float m_fHoldTime = 0.f;

	// Far behind the tube: 100 times as far as it is shown.
	float Depth() const { return -100.f * m_Race.cameraMaxDistance; }

	CSpaceRaceTuning m_Race;
};
