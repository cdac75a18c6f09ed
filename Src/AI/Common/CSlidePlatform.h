#pragma once
// A sliding thorn platform (class 102): a pentagon of slide-down ground
// shaped from its frame's box. A record with word 45 at 0 keeps it hidden for
// good, level resets included.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CSlidePlatform final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSlidePlatform;
	static constexpr int kWordActivate = 45;

	using CLevelActor::CheckActivate;
	bool InitFromRecord(const ActorRecord& record) override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	void Reset() override;
	void Activate() override;
	bool CheckActivate(float cx, float cy) override;
	bool IsHiddenForGood() const { return m_bHidden; }
	// Shown and live from now on (the thorn maggot's death).
	void Reveal()
	{
		m_bHidden = false;
		m_bVisible = m_bAnimating = true;
	}

private:
	bool m_bHidden = false;
};
