/*
 * Runs a column of towers through waiting, shooting and hopping. Activate collects the towers,
 * stacks them with index 0 at the bottom and binds them to this manager; Update then runs the step
 * of the current mode until no tower is left. The three steps share one clock, m_modeTime, which
 * each change of mode sets anew. The tower pointers are borrowed, so a tower has to leave through
 * Forget before it is destroyed.
 */
#include "AI/Electronics/CDvdTowerManager.h"

#include "AI/Electronics/CDvdTower.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"

#include <algorithm>
#include <cmath>

CDvdTowerManager::CDvdTowerManager()
{
	m_Type = RQ_MESSAGE_TAG_VOLT;
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
	CDvdTowerManager::RefreshLua();
}

bool CDvdTowerManager::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_shootInterval = float(record.words[WORD_SHOOT_INTERVAL]);
	m_jumpOffset = float(record.words[WORD_TARGET_OFFSET]);
	// A nudge of a pixel is no hop.
	if (std::fabs(m_jumpOffset) < 2.f)
		m_jumpOffset = 0.f;
	return true;
}

void CDvdTowerManager::Activate()
{
	CLevelActor::Activate();
	m_bVisible = false;
	m_mode = WAITING;
	m_afterJump = true;
	m_volleys = m_nextShooter = 0;
	ChangeState(CActorInitState::GetSingletonPtr());
	IActorLevel* level = Level();
	m_towers.clear();
	if (level)
		for (CActor* a : level->GetAllActors())
			if (auto* tower = dynamic_cast<CDvdTower*>(a);
			    tower && !tower->IsRemoved() && tower->GetManagerId() == GetId())
				m_towers.push_back(tower);
	m_current = int(m_towers.size()) - 1;
	if (!m_towers.empty())
	{
		const zov::core::rect<int> box = m_towers.front()->GetActorColBox();
		// Slots lie half a tower's height less 4 px apart: a box 100 px high gives a step of 46.
		m_step = (box.LowerRightCorner.Y - box.UpperLeftCorner.Y) / 2 - 4;
	}
	for (std::size_t i = 0; i < m_towers.size(); ++i)
	{
		CDvdTower* tower = m_towers[i];
		tower->SetManager(this);
		if (level)
			level->ActivateActor(tower, false);
		tower->SetPosition(m_fPosX, m_fPosY - float(int(i) * m_step), 0.f);
	}
	UpdateFaceTo();
	// The clock starts partway, which shortens the first wait: with an interval of 500 ms and a
	// jumpWaitTime of 2000, 1500 remain.
	m_modeTime = float(int(m_shootInterval));
}

void CDvdTowerManager::InActivate()
{
	for (CDvdTower* tower : m_towers)
	{
		// The link is cut first, because a Forget call from here would erase from the list this
		// loop is walking.
		tower->SetManager(nullptr);
		tower->InActivate();
	}
	m_towers.clear();
	CLevelActor::InActivate();
}

void CDvdTowerManager::Forget(CDvdTower* tower)
{
	auto it = std::find(m_towers.begin(), m_towers.end(), tower);
	if (it == m_towers.end())
		return;
	m_towers.erase(it);
	const int n = int(m_towers.size());
	m_current = std::min(m_current, n - 1);
	if (m_nextShooter >= n)
		m_nextShooter = 0;
}

void CDvdTowerManager::UpdateFaceTo()
{
	IActorLevel* level = Level();
	CWormBase* hero = level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X) : nullptr;
	if (!hero)
		return;
	const bool right = m_fPosX < hero->GetX();
	for (CDvdTower* tower : m_towers)
		tower->SetFace2(right);
}

// Moves places and hit points between towers while the list order stays. With three towers and
// m_current 1, tower 1 takes the spot where tower 2 landed, and tower 2 goes to tower 1's old slot
// to jump from there. Hit points travel along, so damage stays with its place in the column.
void CDvdTowerManager::SwapDvd()
{
	const int n = int(m_towers.size()), c = m_current;
	if (c < 0 || c >= n)
		return;
	const float x = m_towers[std::size_t(c)]->GetX(), y = m_towers[std::size_t(c)]->GetY();
	const int hp = m_towers[std::size_t(c)]->GetHP();
	for (int i = c; i < n - 1; ++i)
	{
		CDvdTower* to = m_towers[std::size_t(i)];
		const CDvdTower* from = m_towers[std::size_t(i + 1)];
		to->SetPosition(from->GetX(), from->GetY(), 0.f);
		to->SetHP(from->GetHP());
	}
	m_towers.back()->SetPosition(x, y, 0.f);
	m_towers.back()->SetHP(hp);
}

void CDvdTowerManager::Wait(float ms)
{
	const int wait = m_afterJump ? m_tuning.jumpWaitTime : m_tuning.shootWaitTime;
	if (m_modeTime < float(wait))
	{
		m_modeTime += ms;
		return;
	}
	IActorLevel* level = Level();
	CWormBase* hero = level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X) : nullptr;
	if (!hero)
		return;
	const float dx = hero->GetX() - m_fPosX, dy = hero->GetY() - m_fPosY;
	if (std::fabs(dx) > m_tuning.activeRangeX || std::fabs(dy) > m_tuning.activeRangeY)
		return;
	if (std::fabs(double(m_jumpOffset)) <= 0.001)
	{
		m_mode = SHOOTING;
		m_modeTime = 0.f;
	}
	else if (!m_afterJump && std::fabs(dx) <= WARNING_RANGE)
	{
		m_volleys = 0;
		m_mode = JUMPING;
		m_modeTime = 0.f;
	}
	else
	{
		m_mode = SHOOTING;
		// Coming out of a hop the first shot goes at once.
		m_modeTime = m_afterJump ? float(int(m_shootInterval)) : 0.f;
	}
}

// The clock is cleared only after the top tower has fired, so the interval delays the start of a
// volley; within it each tower waits until the one below has stopped firing.
void CDvdTowerManager::Shoot(float ms)
{
	if (m_modeTime < m_shootInterval)
	{
		m_modeTime += ms;
		return;
	}
	const int n = int(m_towers.size());
	if (n == 0)
		return;
	const int k = m_nextShooter;
	if (m_towers[std::size_t(k == 0 ? 0 : k - 1)]->IsFiring())
		return;
	m_towers[std::size_t(k)]->Fire();
	m_nextShooter = k + 1;
	if (m_nextShooter < n)
		return;
	m_nextShooter = 0;
	m_modeTime = 0.f;
	if (++m_volleys >= m_tuning.shootTimesBeforeJump)
	{
		m_mode = WAITING;
		m_afterJump = false;
	}
}

// The list's last tower makes every jump, changing places through SwapDvd before all but the
// first. The column is rebuilt from the bottom: with three towers, m_current 2, 1 and 0 land in
// slots 0, 1 and 2.
void CDvdTowerManager::Hop(float ms)
{
	if (m_modeTime < float(m_tuning.jumpIntervalTime))
	{
		m_modeTime += ms;
		return;
	}
	const int n = int(m_towers.size());
	if (n == 0 || m_towers.back()->IsJumping())
		return;
	if (m_current != n - 1)
		SwapDvd();
	m_towers.back()->Jump({m_fPosX + m_jumpOffset, m_fPosY - float((n - m_current - 1) * m_step)});
	if (--m_current >= 0)
		return;
	m_current = n - 1;
	// The base moves as soon as the last jump starts, and the offset changes sign so that the next
	// hop leads back.
	SetPosition(m_fPosX + m_jumpOffset, m_fPosY, 0.f);
	m_jumpOffset = -m_jumpOffset;
	m_modeTime = 0.f;
	m_mode = WAITING;
	m_afterJump = true;
}

void CDvdTowerManager::Update(float ms)
{
	if (m_towers.empty())
	{
		// Every tower burst: the column is done.
		Remove();
		return;
	}
	switch (m_mode)
	{
	case WAITING:
		Wait(ms);
		break;
	case SHOOTING:
		Shoot(ms);
		break;
	case JUMPING:
		Hop(ms);
		break;
	}
	UpdateFaceTo();
	CLevelActor::Update(ms);
}
