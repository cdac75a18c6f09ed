#pragma once
// The lava world's gem carrier: a gem-shaped platform heroes stand on. By
// its kind it is a transfer pad (standing on it lights it and switches on
// the transfer trigger above it), a shared elevator (one stood on sets all
// of them moving), a lift (rising while every hero stands on it, sinking
// when none does), a pad another actor places, or a plain platform. Its top
// carries a standing hero along with it, and sideways toward its facing.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/ICarryingGround.h"
#include "AI/Lava/CGemTransferTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CTriggerTransfer;

class CGemTransfer final : public CLevelActor, public ICarryingGround
{
public:
	static constexpr int CLASS_ID = actor_class::CGemTransfer;
	// Record words: the kind and the travel (px).
	static constexpr int WORD_TYPE = 13;
	static constexpr int WORD_RANGE = 14;
	enum Kind
	{
		PAD = 0,
		ELEVATOR = 1,
		LIFT = 2,
		PLACED_PAD = 3,
		PLATFORM = 4,
	};
	// How far a pad dips below its place.
	static constexpr int PAD_DIP = 200;
	// An elevator stood on this long sets every elevator moving.
	static constexpr float ELEVATOR_START_MS = 200.f;
	// A landing hero pushes a pad down with this share of his fall, and it
	// springs back.
	static constexpr float DIP_SHARE = 0.2f;
	static constexpr float SPRING_BACK = -1000.f;

	CGemTransfer();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void CreatePhysics(b2World* world) override;
	void RefreshLua() override;
	bool Release() override { return true; }

	zov::core::vector2df GetFrameDisplacement() const override { return {m_rollStep, m_verticalStep}; }
	bool IsExclusiveRide() const override { return true; }

	// The last transfer trigger whose centre lies over it; null when none.
	CTriggerTransfer* GetAttachTrigger();
	// Its trigger on (after the lift delay) or off for good.
	void EnableAttachTrigger(bool on);
	// The hero stands on it: on the ground this frame, not hanging, above it
	// within its width and not rising; strict: his box, 20 px lower, meets it.
	bool IsCollisionWithWorm(CWorm* hero, bool strict);
	// Keeps it between its top and bottom; at the top it stops accelerating.
	void KeepInRange(bool bottomToo = true);
	// Sets the on-gem flag of every live hero standing on it (not strict);
	// answers how many do and how many live heroes there are.
	int MarkStanding(int* live = nullptr);

	int GetKind() const { return m_kind; }
	int GetTop() const { return m_top; }
	int GetBottom() const { return m_bottom; }
	float GetTimer() const { return m_timer; }
	float GetSpeedFactor() const { return m_speedFactor; }
	float GetRollSpeed() const { return m_rollSpeed; }
	const CGemTransferTuning& Tuning() const { return m_tuning; }
	// Some elevator has been stood on long enough; any gem's activation
	// clears it.
	static bool IsElevatorTriggered() { return s_triggered; }

private:
	friend class CGemTransferInitState;
	friend class CGemTransferState;
	friend class CGemTransferRollMoveState;

	CGemTransferTuning m_tuning;
	CTriggerTransfer* m_trigger = nullptr;
	ShapeProperties m_topProperties;
	int m_kind = PAD;
	int m_top = 0;
	int m_bottom = 0;
	float m_rollSpeed = 0.f;
	float m_timer = 0.f;
	float m_rollStep = 0.f;
	float m_verticalStep = 0.f;
	float m_speedFactor = 0.f;
	inline static bool s_triggered = false;
};
