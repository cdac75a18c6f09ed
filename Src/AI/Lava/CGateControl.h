#pragma once
// The wheel that opens the lava world's gates: a whip blow turns it (its
// switch animation) and sends every active gate of the level up; the gates
// stay open until the turn is over.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CGateControl final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGateControl;
	CGateControl();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	// Only the whip aims at it.
	bool IsAutoAimingTarget(int mode) override { return mode == 0; }
	void Activate() override;
	// It stays while it turns: its gates fall when it goes.
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	bool Release() override { return true; }

	bool IsTurning() const;
	// Tells every active gate of the level to open.
	void OpenGates();
};
