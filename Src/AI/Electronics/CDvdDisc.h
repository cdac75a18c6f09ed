#pragma once
// The disc a tower of a column shoots: it flies straight out at the
// column's disc speed, hurts the first hero it meets and is free again,
// as it is once it leaves the view. Only its tower keeps, moves and draws it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"

#include <memory>

class CDvdDisc final : public CLevelActor
{
public:
	static constexpr const char* kBank = "data/2d/lv_elect/dvdrom.celpack";
	// The hero's damage table row of a disc ("tower").
	static constexpr int ATTACK_TOWER = 29;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_DISK_PLATFORM};

	CDvdDisc();

	// A free disc at the owner's place; null when its bank does not load.
	static std::unique_ptr<CDvdDisc> Make(const CActor& owner);

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override { return Load(kBank, true); }
	using CLevelActor::Update;
	void Update(float ms) override;
	bool Release() override { return true; }

	// Flies from (x, y) at vx.
	void Launch(float x, float y, float vx);
	void Free();
	bool IsFree() const { return m_free; }

private:
	bool m_free = true;
};
