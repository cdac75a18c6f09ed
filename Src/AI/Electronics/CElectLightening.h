#pragma once
// A lightning arc of the electronics world: scenery crackling at a fixed
// angle in one of four looks picked at random. No body, hurts nobody.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CElectLightening final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CElectLightening;
	static constexpr int WORD_ANGLE = 62;
	static constexpr int kLooks = 4;

	CElectLightening();

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Activate() override;
	void Draw() override;
	bool Release() override { return true; }

	int GetLook() const { return m_look; }
	// Radians.
	float GetAngle() const { return m_angle; }

private:
	int m_look = 0;
	float m_angle = 0.f;
};
