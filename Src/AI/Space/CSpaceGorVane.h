#pragma once
// The rival racer (class id 22): a crow that flies the race's distance axis,
// weaving between the tube's walls along its lower half, sidestepping the
// rocks its path is told of, slowed by rocks and sped up by balls it flies
// into, shoving a hero it touches, and recording the time it crosses the
// finish line, which decides the race.
#include "AI/Framework/ActorCast.h"
#include "AI/Space/CSpaceGorVaneTuning.h"
#include "AI/Space/CSpaceObject.h"
#include "Game/LevelData/ActorClassIds.h"
#include "core/vector3d.h"

#include <array>
#include <memory>
#include <numbers>

class CMessagePool;
class CFlyWorm;

class CSpaceGorVane final : public CSpaceObject
{
	friend class CSpaceGorVaneStateFlyInit;
	friend class CSpaceGorVaneStateFlyNormal;
	friend class CSpaceGorVaneStateFlyCollide;
	friend void AdvanceRival(CSpaceGorVane* rival, float s, float s2, float a, float t);
	friend class CSpaceGorVaneTestPeer;

public:
	static constexpr int CLASS_ID = actor_class::CSpaceGorVane;
	// The rival's angle stays within these, and weaves this much a frame.
	static constexpr float kLowest = -std::numbers::pi_v<float> / 12.f;
	static constexpr float kHighest = 13.f * std::numbers::pi_v<float> / 12.f;
	static constexpr float kWeave = std::numbers::pi_v<float> / 320.f;

	CSpaceGorVane();
	~CSpaceGorVane() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SPACE_GORVANE};

	void Draw() override;
	void Reset() override;
	void Update() override;
	void Activate() override;
	void InActivate() override { CActor::InActivate(); }
	bool CheckActivate(float, float) override { return !m_bActive; }
	bool CheckInActivate(float, float) override { return false; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	bool Init() override;
	bool Release() override;
	void RefreshLua() override;
	void Response() override { m_bCollided = false; }
	bool ResetIfPassed(int, float, float, int) override { return false; }
	void CalculatePosAndScale() override;
	void StartAnimation() override;

	using CSpaceObject::IsCollideWithHero;
	virtual bool IsCollideWithHero(int player);
	// Progress scaled by the difficulty.
	void AddDistance(float step);
	// Starts (or restarts) a shove of the partner hero.
	void ResetCollideState();
	// Faces the hero and picks the near or far pose.
	void FaceHero(const CFlyWorm* hero);

	// Its speed along the race and which way it weaves.
	float Speed() const { return m_fSpeed; }
	bool IsAngleDecreasing() const { return m_bAngleDecreasing; }
	// When it crossed the finish line, 0 while it has not.
	unsigned FinishTime() const { return m_nFinishTime; }
	const CSpaceGorVaneTuning& RivalTuning() const { return m_RivalTuning; }

private:
	float m_fAccel = 0.f;
	float m_fSpeed = 0.f;
	unsigned m_nFinishTime = 0;
	bool m_bAngleDecreasing = true;
	bool m_bPushDecreasing = false;
	bool m_bHeroWasInvincible = false;
	std::array<zov::core::vector3df, 2> m_vViewPos{};
	std::array<float, 2> m_fViewScale{};
	std::unique_ptr<CMessagePool> m_pMessagePool;
	CSpaceGorVaneTuning m_RivalTuning;
};
