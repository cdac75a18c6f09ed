#pragma once
// A monkey of the laboratory working another level object, linked by id.
// Any hit while it works makes it laugh, stops that object's animation and
// sends it flying off upward, gone until the level's actor reset. One linked
// to nothing stops nothing.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CPumpMonkey final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CPumpMonkey;
	// Record word: the id of the actor it works.
	static constexpr int WORD_LINKED_ID = 35;
	static constexpr float FLY_AWAY_SPEED = -400.f;

	CPumpMonkey();
	~CPumpMonkey() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	bool HasCollision() override { return false; }
	void Activate() override;
	void InActivate() override;
	bool Release() override { return true; }

	CActor* GetLinkedActor() const { return m_pLinked; }

private:
	int m_nLinkedId = 0;
	CActor* m_pLinked = nullptr;
};
