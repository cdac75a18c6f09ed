#pragma once
// The goldfish tank that ends an underwater level: when every hero still in
// the game stands at it, or a hero's gun or plasma hits it, it breaks and the
// level ends toward the next one; not before the level's set pieces are
// passed.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CGoldFishTank final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGoldFishTank;
	CGoldFishTank();

	void Activate() override;
	void Update(float ms) override;

	bool IsBroken() const { return m_bBroken; }

private:
	// Every hero still in the game touches it (and there is one).
	bool AllHeroesAtIt();

	bool m_bBroken = false;
};
