#pragma once
// The laboratory's iron cage: it stands on a polyline of the level's line
// ground and invites every hero who touches it in. Once every living hero
// is shut in it switches the level's volts off and carries them along the
// polyline, waiting at each point and rattling as it slides sideways; at the
// last point it lets them out and switches the volts on again. The riders
// are the hero's riding state's business: the cage only moves itself. It
// takes the polyline nearest to it from the line ground as it wakes and
// walks its own copy, so upright segments carry it too; one that found no
// line in view as it woke looks again when the heroes are in.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CLabIronCageTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <vector>

class CLabIronCage final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLabIronCage;
	// Points of the journey with their own speed and wait; later points use
	// the last one's.
	static constexpr int SEGMENTS = 15;
	// The second point is left slowly, whatever the tuning's speed.
	static constexpr float SLOW_SPEED = 120.f;
	// The rattle: its half period (ms) and height (px).
	static constexpr unsigned RATTLE_MS = 150;
	static constexpr float RATTLE_PX = 5.f;
	// The messages: an invitation (and a hero's answer), and the journey's end.
	static constexpr int kInvite = 0x400;
	static constexpr int kLeave = 0x800;

	CLabIronCage();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_IRON_CAGE};

	using CLevelActor::Init;
	bool Init() override;
	// A record that names no animation shows the idle one.
	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Update(float ms) override;
	void Activate() override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	void RefreshLua() override;
	bool HasCollision() override { return false; }
	bool Release() override { return true; }

	// The actor's box meets the cage's (strictly).
	bool CanEnterCage(CActor* actor);
	// Every living hero is shut in (true with none alive).
	bool IsAllHeroLocked() const;
	bool IsLocked(int hero) const;
	// One frame's step along the polyline into point; false past its last
	// point. Reaching a point counts it and restarts the timer.
	bool GetNextPosition(zov::core::vector2df& point);
	// The points of its polyline from the one it started at on.
	const std::vector<zov::core::vector2df>& GetPath() const { return m_path; }

	const CLabIronCageTuning& Tuning() const { return m_Tuning; }
	int GetSegment() const { return m_nSegment; }
	unsigned GetTimer() const { return m_nTimer; }
	float GetSpeed(int segment) const { return m_fSpeed[static_cast<std::size_t>(segment)]; }
	float GetWait(int segment) const { return m_fWait[static_cast<std::size_t>(segment)]; }
	float GetJitter() const { return m_fJitter; }

private:
	void FillTables();
	// The nearest polyline's points from the start of the segment it stands on.
	void TakePath();
	void SizeLocks(bool clear);
	// Every volt of the level, awake or not.
	static void EnableAllVolt(const IActorLevel* level, bool on);
	// Dead heroes who are not out of the game lose their place in the cage.
	void UpdateLockState();
	void LockWithHero();
	// The rattle of this frame's timer step; true when the cage sound is due.
	bool StepTimer(unsigned ms);
	void MoveOn();
	// The index of the hero whose actor sent a message, or -1.
	int HeroOf(const void* sender) const;

	std::vector<int> m_locks;
	std::vector<zov::core::vector2df> m_path;
	// The point it travels toward.
	std::size_t m_nNext = 0;
	unsigned m_nTimer = 0;
	float m_fJitter = 0.f;
	int m_nSegment = 0;
	std::array<float, SEGMENTS> m_fSpeed{};
	std::array<float, SEGMENTS> m_fWait{};
	CLabIronCageTuning m_Tuning;
};
