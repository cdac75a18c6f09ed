#pragma once
// A wall switch of the laboratory linked by id to another level actor. Linked
// to a moving stair, any weapon starts the stair once the switch's last
// animation has ended. Linked to a single-spot launcher, it is drawn
// mirrored both ways, only the whip works it, and each whip drops one ball
// once the switch has re-armed. Linked to anything else it does nothing.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CStairSwitch final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CStairSwitch;
	static constexpr int STAIR_CLASS_ID = actor_class::CTransferBelt;
	static constexpr int LAUNCHER_CLASS_ID = actor_class::CLauncher;
	// Record word: the id of the actor it drives.
	static constexpr int WORD_LINKED_ID = 35;

	enum Mode
	{
		STAIR = 0,
		LAUNCHER = 1,
		// Linked to nothing it can drive.
		NONE = 2,
	};

	CStairSwitch();
	~CStairSwitch() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	bool IsAutoAimingTarget(int mode) override;
	bool HasCollision() override { return false; }
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>&) override { return false; }
	bool Release() override { return true; }

	int GetMode() const { return m_nMode; }
	CActor* GetLinkedActor() const { return m_pLinked; }

private:
	int m_nLinkedId = 0;
	CActor* m_pLinked = nullptr;
	int m_nMode = NONE;
};
