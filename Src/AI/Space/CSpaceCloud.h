#pragma once
// The race's clouds (class ids 31, 41 and 134, one look each): far behind the
// tube they turn slowly, swell, and drift down and to the right at the
// heroes' speed, each player's view at its own hero's, re-entering from the
// upper left once past the lower right.
#include "AI/Framework/CLevelActor.h"
#include "AI/Space/CSpaceRaceTuning.h"
#include "Game/LevelData/ActorClassIds.h"
#include "core/quaternion.h"
#include "core/vector3d.h"

#include <array>

class CSpaceCloud final : public CLevelActor
{
public:
	// One class id per look, each with its own registry row.
	static constexpr int CLASS_ID = actor_class::CSpaceCloud;
	static constexpr int CLASS_ID_2 = actor_class::CSpaceCloud2;
	static constexpr int CLASS_ID_3 = actor_class::CSpaceCloud3;
	// What tells the three clouds apart.
	struct Look
	{
		int classId;
		int frame;
		float startX, startY;
		// Turn per frame at 60 a second, degrees.
		float turn;
		// The turn's axis (z sign) and the fixed tilts after it.
		float turnAxisZ;
		int tilts;
		float tiltAngle[3];
		zov::core::vector3df tiltAxis[3];
		float wrapX, wrapY;
		float reentryX, reentryY;
	};
	static const Look* FindLook(int classId);

	explicit CSpaceCloud(const Look& look);

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Update;

	void Draw() override;
	void Reset() override;
	void Update(float ms) override;
	void Activate() override;
	bool CheckActivate(float, float) override { return !m_bActive; }
	bool CheckInActivate(float, float) override { return false; }
	void RefreshLua() override;

private:
	const Look& m_look;
	float m_fRotation = 0.f;
	std::array<zov::core::vector3df, 2> m_vViewPos{};
	zov::core::quaternion m_qRotation;
	float m_fScaleX = 0.f;
	float m_fScaleY = 0.f;

	// Far behind the tube: 100 times as far as it is shown.
	float Depth() const { return -100.f * m_Race.cameraMaxDistance; }

	CSpaceRaceTuning m_Race;
};
