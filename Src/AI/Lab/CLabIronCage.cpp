/*
 * Carries the heroes along a copied polyline. Until every living hero is locked in, Update invites
 * those who touch the cage, and their answers come back through ReceiveMsg into m_locks. Once all
 * are in, MoveOn waits out the current point and then takes steps from GetNextPosition. m_nSegment
 * counts points reached and selects speed and wait, while m_nNext indexes the path; both advance
 * together on arrival. Activate looks up the path anew but leaves m_nSegment and m_nTimer alone,
 * so a fresh ride needs Reset first.
 */
#include "AI/Lab/CLabIronCage.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Lab/CVolt.h"
#include "Game/Physics/LinePhysics.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

CLabIronCage::CLabIronCage()
{
	m_Type = RQ_MESSAGE_TAG_IRON_CAGE;
	CLabIronCage::Init();
}

bool CLabIronCage::Init()
{
	RefreshLua();
	// No hero weapon aims at it.
	m_nAutoAimingMask = 0;
	FillTables();
	m_fJitter = 0.f;
	return true;
}

bool CLabIronCage::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record))
		return false;
	m_nStartAnimID = std::max(m_nStartAnimID, 0);
	m_nStartFrameID = std::max(m_nStartFrameID, 0);
	return true;
}

void CLabIronCage::RefreshLua()
{
	m_Tuning.ReadFromScript();
	FillTables();
}

// The index is the number of points reached so far, not a position in the polyline. With the
// default tuning the waits begin 0, 1000, 3000, 1000 ms. The fills must come first, as the single
// entries overwrite them.
void CLabIronCage::FillTables()
{
	m_fSpeed.fill(m_Tuning.moveSpeed);
	m_fSpeed[1] = SLOW_SPEED;
	m_fWait.fill(m_Tuning.pauseTime);
	m_fWait[0] = 0.f;
	m_fWait[2] = m_fWait[12] = m_Tuning.eventTime;
}

// Without clear, existing locks survive and added heroes start unlocked: {1} grown to two heroes
// becomes {1, 0}.
void CLabIronCage::SizeLocks(bool clear)
{
	if (clear)
		m_locks.clear();
	m_locks.resize(static_cast<std::size_t>(std::max(HeroCount(), 0)), 0);
}

void CLabIronCage::Reset()
{
	CLevelActor::Reset();
	SizeLocks(true);
	m_nTimer = 0;
	m_nSegment = 0;
	m_fJitter = 0.f;
	m_nNext = 0;
}

void CLabIronCage::Activate()
{
	CLevelActor::Activate();
	m_A.set(0.f, 0.f);
	m_V.set(0.f, 0.f);
	TakePath();
	SizeLocks(false);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CLabIronCage::TakePath()
{
	m_path.clear();
	m_nNext = 0;
	CLinePhysics* lines = LinePhysicsOf(Level());
	// The path stays empty here, which makes MoveOn try again later.
	if (!lines)
		return;
	lines->AddActor(this, true, true);
	lines->LockActorToLine(this, nullptr);
	if (const Line2DInfo* line = lines->GetActorLine(this))
		for (const Point2DInfo& p : line->points)
			m_path.emplace_back(p.x, p.y);
	// The ground's own walk stops at upright segments: the cage walks itself.
	lines->RemoveActor(this);
	// It starts on the segment nearest to it, toward that segment's end.
	float best = -1.f;
	const zov::core::vector2df at(m_fPosX, m_fPosY);
	// Written as i + 1 < size because size - 1 would wrap around on an empty path.
	for (std::size_t i = 0; i + 1 < m_path.size(); ++i)
	{
		const zov::core::vector2df a = m_path[i], ab = m_path[i + 1] - a;
		const float len2 = ab.getLengthSQ();
		// The clamp keeps the nearest point on the segment, and a zero-length segment uses its
		// start. For (0,0) to (100,0) and a cage at (30,10), t is 0.3 and d is 100.
		const float t = len2 > 0.f ? std::clamp((at - a).dotProduct(ab) / len2, 0.f, 1.f) : 0.f;
		const float d = (a + ab * t - at).getLengthSQ();
		// The negative start value accepts the first segment; on a tie the earlier one stays.
		if (best < 0.f || d < best)
		{
			best = d;
			m_nNext = i + 1;
		}
	}
}

bool CLabIronCage::CanEnterCage(CActor* actor)
{
	return actor && GetActorColBoxInWorld().isRectCollided(actor->GetActorColBoxInWorld());
}

bool CLabIronCage::IsLocked(int hero) const
{
	return hero >= 0 && hero < static_cast<int>(m_locks.size()) &&
	       m_locks[static_cast<std::size_t>(hero)] != 0;
}

bool CLabIronCage::IsAllHeroLocked() const
{
	const IActorLevel* level = Level();
	if (!level)
		return true;
	// Dead heroes are skipped, so they can't hold up the ride.
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (level->IsMainPlayerAlive(i) && !IsLocked(i))
			return false;
	return true;
}

void CLabIronCage::UpdateLockState()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	const int count = level->GetMainPlayerCount();
	// Alive plus game over reaching the full count means nobody is dead with a return still open,
	// so no lock has to be dropped.
	if (level->GetMainPlayerAliveCount() + level->GetMainPlayerGameOverCount() >= count)
		return;
	for (int i = 0; i < count && i < static_cast<int>(m_locks.size()); ++i)
		if (!level->IsMainPlayerGameOver(i) && !level->IsMainPlayerAlive(i))
			m_locks[static_cast<std::size_t>(i)] = 0;
}

void CLabIronCage::LockWithHero()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CActor* hero = level->GetMainPlayerActor(i);
		if (!IsLocked(i) && CanEnterCage(hero))
		{
			// The hero's riding state answers; the lock waits for that.
			RQ_MESSAGE_PACK invite{RQ_MESSAGE_TAG_IRON_CAGE, kInvite, 0, 0, this};
			hero->ReceiveMsg(invite);
		}
	}
}

int CLabIronCage::HeroOf(const void* sender) const
{
	const IActorLevel* level = Level();
	if (!level || !sender)
		return -1;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (level->GetMainPlayerActor(i) == sender)
			return i;
	return -1;
}

// A lock changes on a hero's message: kInvite sets it and any other kind clears it. Senders that
// are not main players are ignored.
void CLabIronCage::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	const int hero = HeroOf(msg.pSender);
	if (hero < 0)
		return;
	// A hero may have joined since the locks were last sized; if growing them doesn't cover his
	// index, the message is dropped.
	if (hero >= static_cast<int>(m_locks.size()))
		SizeLocks(false);
	if (hero >= static_cast<int>(m_locks.size()))
		return;
	if (msg.nKind == kInvite)
	{
		// The lock is set before the test, so the last hero to enter is the one who turns the
		// volts off.
		m_locks[static_cast<std::size_t>(hero)] = 1;
		if (IsAllHeroLocked())
			EnableAllVolt(Level(), false);
	}
	else
		m_locks[static_cast<std::size_t>(hero)] = 0;
}

void CLabIronCage::EnableAllVolt(const IActorLevel* level, bool on)
{
	if (!level)
		return;
	for (CActor* actor : level->GetAllActors())
		if (auto* volt = dynamic_cast<CVolt*>(actor))
			volt->SetStimulateState(on);
}

// The jitter lasts just for the frame that crosses a 150 ms boundary. Going from 140 to 156 gives
// -5 px and a due sound, from 290 to 306 gives +5 px and none, so the sound falls due every 300
// ms.
bool CLabIronCage::StepTimer(unsigned ms)
{
	const unsigned old = m_nTimer;
	m_nTimer = old + ms;
	if (old / RATTLE_MS == m_nTimer / RATTLE_MS)
	{
		m_fJitter = 0.f;
		return false;
	}
	const bool odd = (old / RATTLE_MS) % 2 == 1;
	m_fJitter = odd ? RATTLE_PX : -RATTLE_PX;
	return !odd;
}

bool CLabIronCage::GetNextPosition(zov::core::vector2df& point)
{
	if (m_nNext >= m_path.size())
		return false;
	const zov::core::vector2df at(m_fPosX, m_fPosY);
	const zov::core::vector2df to = m_path[m_nNext] - at;
	const float distance =
	    m_fSpeed[static_cast<std::size_t>(m_nSegment)] * static_cast<float>(GetFrameTime()) / 1000.f;
	const float length = to.getLength();
	// At 200 px/s a 20 ms frame covers 4 px: with 10 px left the cage goes 40% of the way, with 3
	// px left it lands on the point. This branch also takes a zero length, which keeps the
	// division below from dividing by zero.
	if (distance >= length)
	{
		// Never past a point: it stops on it and waits there.
		point = m_path[m_nNext++];
		// Held at the last table entry, so longer polylines can't index past the tables.
		m_nSegment = std::min(m_nSegment + 1, SEGMENTS - 1);
		m_nTimer = 0;
		return true;
	}
	point = at + to * (distance / length);
	// It rattles only while it slides sideways.
	if (std::fabs(point.X - m_fPosX) > 0.01f)
		point.Y += m_fJitter;
	return true;
}

void CLabIronCage::MoveOn()
{
	// The ground offers only lines in view: one woken before its line came
	// into view takes it now, with the heroes in and the cage on screen.
	if (m_path.empty())
		TakePath();
	const bool soundDue = StepTimer(GetFrameTime());
	// The timer restarts on arrival, so it measures the wait from there. A sound that falls due
	// during the wait is dropped.
	if (static_cast<float>(m_nTimer) < m_fWait[static_cast<std::size_t>(m_nSegment)])
		return;
	zov::core::vector2df point;
	if (GetNextPosition(point))
	{
		if (soundDue)
			Sfx::Play(SoundId::CAGE);
		SetPosition(point.X, point.Y, 0.f);
		return;
	}
	// The end of the line: out with them, the volts live again.
	for (int i = 0; i < HeroCount(); ++i)
		if (CActor* hero = Level()->GetMainPlayerActor(i))
		{
			RQ_MESSAGE_PACK leave{RQ_MESSAGE_TAG_IRON_CAGE, kLeave, 0, 0, this};
			hero->ReceiveMsg(leave);
		}
	EnableAllVolt(Level(), true);
}

void CLabIronCage::Update(float ms)
{
	if (m_bActive)
	{
		UpdateLockState();
		if (!IsAllHeroLocked())
			LockWithHero();
		else
			MoveOn();
	}
	CLevelActor::Update(ms);
}
