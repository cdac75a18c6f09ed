#pragma once
// The door at the end of a puppy escort: when the puppy walks into it, it
// closes behind the puppy, and once closed it lets the puppy out in front of
// it to wave good-bye (the good-bye ends the level).
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CDovoDoor final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CDovoDoor;
	// Kinds of its messages to the puppy.
	static constexpr int kTaken = 1;
	static constexpr int kComeOut = 2;

	CDovoDoor();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_DOVO_DOOR};

	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float, float) override { return true; }
	bool CheckInActivate(float, float) override { return false; }

	// The door's attack rectangle meets the level's puppy.
	bool IsCollisionWithDovo();
	bool IsClosing() const { return m_bClosing; }
	bool IsDone() const { return m_bDone; }

private:
	void SendDovo(int kind);

	bool m_bClosing = false;
	bool m_bDone = false;
};
