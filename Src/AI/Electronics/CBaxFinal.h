#pragma once
// The hero as a scripted actor in the final level's closing scene (class
// 144): after a short wait he runs to the girl, greets her with hearts, walks
// off once her crown has come to rest (which starts the end credits), and
// after the rock has fallen runs back in, takes the crown and ends the level.
// He takes no input, nothing hurts him, and once awake he stays awake.
#include "AI/Electronics/CLevelFinalTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"
#include "generated/BaxAllAnim.h"

class CBeauty;

class CBaxFinal final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBaxFinal;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BAX_FINAL};
	// Gone once this far left of the camera centre.
	static constexpr int DISAPPEAR_OFFSET_X = -800;
	// The wait before he runs, and before he comes back.
	static constexpr float WAIT_TIME = 2000.f;
	// Hearts shown before his last greeting.
	static constexpr int HEARTS = 5;
	// Coming back for the crown he starts this far beyond the view's left
	// edge (half the 1280-wide view from the camera centre).
	static constexpr int SCREEN_HALF_WIDTH = 640;
	static constexpr int ENTER_MARGIN = 96;
	// His reaching hands are this far ahead of his feet: the crown he picks
	// up lies there, and his bank draws it in his hands from that spot.
	static constexpr float CROWN_REACH_X = 44.f;

	CBaxFinal();

	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>& /*view*/) override { return false; }
	void RefreshLua() override { m_tuning.ReadFromScript(); }
	using CLevelActor::Init;
	bool Init() override;
	bool Release() override { return true; }

	// The first girl of the level is nearer than the stop distance in x; she
	// is remembered.
	bool IsBeautyNear();
	// The fifth heart has ended (the count starts again).
	bool HasActionEnded();
	// Walking left and far enough left of the camera centre: he stops.
	bool IsGone();
	bool IsRockInWater() const;
	bool HasGotCrown() const;

	// Run: hidden until the wait is over, then running.
	void StartRun();
	void UpdateRun(float ms);
	// Meet: the greeting's next step when the shown one has ended.
	void StartMeet();
	void UpdateMeet();
	// The remembered girl's crown has come to rest.
	bool HasCrownRested();
	void UpdateReturn();
	// Steal: after the wait he runs in from the view's left edge to the
	// crown, takes it and ends the level in view.
	void StartSteal();
	void UpdateSteal(float ms);
	// Where he stands to pick up the girl's crown.
	float StandXForCrown() const;

	int GetHeartCount() const { return m_hearts; }
	CBeauty* GetBeauty() const { return m_beauty; }
	const CLevelFinalTuning& Tuning() const { return m_tuning; }

private:
	CLevelFinalTuning m_tuning;
	CBeauty* m_beauty = nullptr;
	float m_timer = 0.f;
	int m_hearts = 0;
	bool m_stealPending = false;
	bool m_levelEnded = false;
};
