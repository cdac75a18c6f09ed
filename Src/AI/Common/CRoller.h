#pragma once
// A roller drum (class 110): a box of roller ground a slice wide under its
// position that carries the hero down at its fall speed; the hero rolls with
// the drum's radius, half the height of its first frame. Its one state is in
// CRollerStates.
#include "AI/Common/CRollerTuning.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CRoller final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CRoller;
	static constexpr int kWordFallSpeed = 25;
	static constexpr float kDefaultLeft = 170.f;
	static constexpr float kDefaultRight = 720.f;
	// A drum shorter than this would give the hero a zero radius.
	static constexpr float kMinRadio = 1.f;
	// The radius of a drum whose bank gives none.
	static constexpr float kDefaultRadio = 200.f;

	CRoller();

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	// The bank, then the radius from its frame 0.
	bool LoadRes() override;
	void Activate() override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	zov::core::vector2df GetPhysicsPos() override;
	void RefreshLua() override;

	float GetFallSpeed() const { return m_fFallSpeed; }
	float GetSliceWidth() const { return m_fSliceWidth; }
	// The radius the hero rolls with on this drum.
	float GetRadio() const { return m_fRadio; }

	const CRollerTuning& Tuning() const { return m_Tuning; }

private:
	// Half the height of the bank's frame 0; kept, logged, when that is no radius.
	void TakeRadioFromBank();

	zov::core::vector2df m_vPhysicsOffset;
	float m_fFallSpeed = 0.f;
	float m_fSliceWidth = 0.f;
	float m_fRadio = kDefaultRadio;
	CRollerTuning m_Tuning;
};
