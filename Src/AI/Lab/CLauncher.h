#pragma once
// An unseen emitter of the laboratory that throws cell balls from the spots
// its position triggers mark. Bound to eight or two spots it fires bursts
// of one to five balls from a random spot (never the last one twice
// running) toward itself for fifteen seconds after the level wakes it; the
// balls fly half a second, drop and roll, hurting heroes by touch. Bound to
// one spot it waits: each whip on its stair switch drops one ball from the
// spot onto the egg cock, which hurts the cock and its eggs and bursts on
// landing. The balls are clones of a pooled template it keeps.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CAttachClones.h"
#include "AI/Lab/CLauncherTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;

class CLauncher final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLauncher;
	static constexpr int MAX_SPOTS = 8;
	static constexpr unsigned LIFETIME = 15000;
	// The balls' collision kind among the attach actors: they slide along
	// the ground.
	static constexpr int BALL_KIND = 9;

	enum Mode
	{
		EIGHT_SPOTS = 0,
		TWO_SPOTS = 1,
		SINGLE = 2,
	};

	CLauncher();
	~CLauncher() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return false; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return false; }
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void InActivate() override;
	void RefreshLua() override;
	bool Release() override;

	// In the single-spot mode: one ball leaves at the next update.
	void ResetSingleLauncher();

	int GetMode() const { return m_nMode; }
	int SpotCount() const { return m_nSpots; }
	int LastSpot() const { return m_nLastSpot; }
	int BurstCount() const { return m_nBurstCount; }
	int NextBurst() const { return m_nNextBurst; }
	const zov::core::vector2d<int>& LaunchPoint() const { return m_launchPoint; }
	const std::vector<CAttachActor*>& Balls() const { return m_balls.Clones(); }
	CAttachActor* Template() const { return m_balls.Template(); }
	const CLauncherTuning& Tuning() const { return m_Tuning; }

private:
	void PlanBurst();

	CAttachClones m_balls;
	std::array<zov::core::vector2d<int>, MAX_SPOTS> m_spots{};
	int m_nSpots = 0;
	int m_nLastSpot = -1;
	int m_nMode = SINGLE;
	unsigned m_nElapsed = 0;
	int m_nBurstCount = 0;
	int m_nNextBurst = 0;
	zov::core::vector2d<int> m_launchPoint{0, 0};
	unsigned m_nShotTimer = 0;
	CLauncherTuning m_Tuning;
};
