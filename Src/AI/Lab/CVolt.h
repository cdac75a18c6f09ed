#pragma once
// A laboratory volt: a live wire that shocks the lower half of a hero who
// stands in it and the middle third of one who hangs across it, never a hero
// in the air. The iron cage switches every volt off while it carries the
// heroes and on again at the end of its journey; a volt remembers its switch
// across deactivation.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CWorm;

class CVolt final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CVolt;
	// The hero's row of the enemy attacks a shock deals ("electric").
	static constexpr int ATTACK_KIND = 27;

	CVolt();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VOLT};

	// A record that names no animation (or not the dead one) starts it live.
	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	void Activate() override;
	bool HasCollision() override { return true; }
	bool Release() override { return true; }

	// On plays the live animation (and keeps it for the next activation);
	// off the dead one. Switching to the state it is in restarts nothing.
	void SetStimulateState(bool on);
	bool IsLive() const { return m_nStartAnimID == kLiveAnim; }
	// The part of the hero's box a live volt reaches: the lower half of a
	// standing hero, the middle third of a hanging one; false for a hero in
	// the air.
	static bool ShockableBox(CWorm* hero, zov::core::rect<int>& box);

private:
	static constexpr int kLiveAnim = 0;
	static constexpr int kDeadAnim = 1;

	// Every hero whose shockable part meets the attack box.
	void TryToAttack();
};
