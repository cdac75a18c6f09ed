#pragma once
// A bubble valve on the sea floor: while it waits it puffs bubbles and offers
// its air to any submarine that touches it. One submarine docks and charges;
// when it is done the valve is spent and vanishes until the level resets.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Underwater/BubblePuffer.h"
#include "Game/LevelData/ActorClassIds.h"

class CValve final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CValve;
	// The record word of a charge's air limit in whole seconds.
	static constexpr int VALVE_MAX_CHARGE_COUNT = 46;
	// The kind of its offer to a touching submarine.
	static constexpr int kOffer = 1;

	CValve();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VALVE};

	void Activate() override;
	// Docking (kind 1) from a submarine makes it the client; the client's
	// kind 2 ends the charge. Nothing is kept for later.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;

	bool IsAvailable() const;
	int GetMaxChargeCount() const { return m_Params[VALVE_MAX_CHARGE_COUNT]; }
	// Where the docking submarine puts the centre of its attack box.
	zov::core::vector2df GetChargePoint();
	CActor* GetClient() const { return m_pClient; }

private:
	friend class CValveWait;
	friend class CValveCharge;
	friend class CValveDead;

	CActor* m_pClient = nullptr;
	BubblePuffer m_bubbles;
};
