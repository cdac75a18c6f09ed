#pragma once
// The rock of the final level's closing scene (class 147): it rests until the
// end credits have scrolled, then trembles twice, shakes and drops into the
// water. The girl watches it to start her fall, the final hero to come back
// for the crown.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CRock final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CRock;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ROCK};

	CRock();

	void Draw() override;
	void Activate() override;
	bool Release() override { return true; }

	// The shaking animation is running (or has just ended).
	bool IsShaking() const;
	// The shaking animation has ended: the next update starts the fall.
	bool IsFalling() const;
	// The fall into the water has ended.
	bool IsInWater() const;
	// The level's end credits have run out.
	bool HaveCreditsFinished() const;
};
