#pragma once
// A hatch in a laboratory wall that keeps opening and letting out flying
// eyes, which dart at the nearest hero in short hops and hurt by touch. The
// level has five eyes in all, shared by its windows: the first window of the
// level keeps them, the others borrow. Only a whip breaks a window of the
// vulnerable kind; a shot rings off it. The armoured kind never breaks.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CEyeWindowTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;

class CEyeWindow final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CEyeWindow;
	// Record word: 1 is the armoured kind; anything else the vulnerable one.
	static constexpr int EYE_WINDOW_TYPE = 37;
	static constexpr int EYES = 5;
	static constexpr const char* EYE_BANK = "data/2d/lv05/eyeball.celpack";

	CEyeWindow();
	~CEyeWindow() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ANY_ENEMY};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void RefreshLua() override;
	bool HasCollision() override { return false; }
	bool Release() override;

	bool IsArmoured() const { return m_nKind == 1; }
	const CEyeWindowTuning& Tuning() const { return m_Tuning; }
	// The level's five eyes (filled by the first window as it first updates);
	// null slots before that.
	const std::array<CAttachActor*, EYES>& Eyes() const;
	// The first eye no window holds, or null when all fly.
	CAttachActor* GetFlyEye();
	// Eyes this window let out that still fly.
	int ActiveEyes() const;

private:
	// The window that keeps the level's eyes.
	CEyeWindow* Keeper() const;
	void FillEyes();
	// Eyes this window let out stop and are free again.
	void PutEyesAway();
	void TakeHit();
	void Launch();

	std::array<CAttachActor*, EYES> m_eyes{};
	int m_nKind = 0;
	CEyeWindowTuning m_Tuning;
};
