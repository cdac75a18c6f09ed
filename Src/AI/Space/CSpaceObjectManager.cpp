/*
 * Builds the race course from level records and feeds it to a small pool of objects and rings.
 * AddSpaceObject turns records into placements sorted from the start outwards; on the first active
 * Update the easy level adds wall rocks, and from then on each player has an own cursor into the
 * shared list. Slots are reused in a circle, and the hand-out stops at the first one still in
 * play. When a player's placements are used up and the slots are free, the rings are called back
 * for the finale. A hit in a two-player race marks the shared placement as taken.
 */
#include "AI/Space/CSpaceObjectManager.h"
#include "core/zovMath.h"

#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CSpaceRing.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ShellGlobals.h"
#include "Game/Save/CSaveState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Along the race, how near a course object lies to count beside a wall rock.
constexpr float kBeside = 1000.f;
// A rock blocks this far to each side of its angle, with a little room.
constexpr float kRockReach = 0.52f;
// The angles the hero's lean reaches, and the narrowest way he takes.
constexpr float kLeanLowest = -0.2f;
constexpr float kLeanHighest = 3.35f;
constexpr float kNarrowestWay = 0.3f;

// Whether a rock at (distance, angle) sits by no course object on its wall
// and leaves a way past the course's rocks beside it.
bool WallRockLeavesAWay(const std::vector<CSpaceObjectManager::SpaceObjProperty>& course, float distance,
                        float angle)
{
	// The wall rock's own span comes first, then those of nearby rocks, as pairs of lowest and
	// highest blocked angle.
	std::vector<std::pair<float, float>> blocked{{angle - kRockReach, angle + kRockReach}};
	for (const CSpaceObjectManager::SpaceObjProperty& q : course)
	{
		if (std::fabs(q.fDistance - distance) >= kBeside)
			continue;
		// Any kind counts here, not only rocks: a bubble within 1.04 of the wall rock's angle also
		// rules the place out.
		if (std::fabs(q.fAngle - angle) < 2.f * kRockReach)
			return false;
		if (q.nClassID == CSpaceObject::kRock)
			blocked.emplace_back(q.fAngle - kRockReach, q.fAngle + kRockReach);
	}
	std::sort(blocked.begin(), blocked.end());
	// Sweeps upwards through the sorted spans, looking for a gap of 0.3. For a wall rock at 0 with
	// rocks at 1.3 and 2.6 the gaps are 0.26, 0.26 and 0.23, so the place is refused.
	float free = kLeanLowest;
	for (const auto& [from, to] : blocked)
	{
		if (from - free >= kNarrowestWay)
			return true;
		free = std::max(free, to);
	}
	return kLeanHighest - free >= kNarrowestWay;
}
} // namespace

CSpaceObjectManager::CSpaceObjectManager()
{
	CSpaceObjectManager::Init();
}

CSpaceObjectManager::~CSpaceObjectManager()
{
	CSpaceObjectManager::Release();
}

bool CSpaceObjectManager::Init()
{
	CActor::Init();
	m_pSpaceObjects.fill(nullptr);
	for (auto& row : m_pSpaceRings)
		row.fill(nullptr);
	m_nNextObjectSlot.fill(0);
	m_nSpaceObjectCount = 0;
	m_nNextRingIndex.fill(0);
	m_nRingCount.fill(0);
	m_nNextProperty.fill(0);
	m_fNextRingDistance.fill(0.f);
	m_fRingSpacing.fill(kRingSpacing);
	m_bObjectsFinished.fill(false);
	m_fFarthestDistance = 0.f;
	m_bWallRocksLaid = false;
	// Has to come before the next line, which takes the race's default length from the tuning.
	RefreshLua();
	m_fWholeDistance = m_Tuning.wholeDistance;
	m_Properties.clear();
	return true;
}

bool CSpaceObjectManager::Release()
{
	m_Properties.clear();
	m_pHud.reset();
	return true;
}

void CSpaceObjectManager::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CSpaceObjectManager::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// The start x is the record's signed place: placements are measured from it.
	m_vStartPos.X = record.words[ActorRecord::POSX];
	m_fNextRingDistance.fill(static_cast<float>(record.words[ActorRecord::POSY]) * 10.f);
	return true;
}

bool CSpaceObjectManager::LoadRes()
{
	m_pHud = std::make_unique<CSpaceHUDObject>(Level());
	return m_pHud->Load(CSpaceHUDObject::kBank, true) && m_pHud->Init();
}

void CSpaceObjectManager::Reset()
{
	CLevelActor::Reset();
	m_nNextProperty.fill(0);
	m_fNextRingDistance.fill(static_cast<float>(m_Params[ActorRecord::POSY]) * 10.f);
	m_fRingSpacing.fill(kRingSpacing);
	for (SpaceObjProperty& p : m_Properties)
		p.bTaken = false;
}

int CSpaceObjectManager::PlayerCount() const
{
	// At least 1, so the pool can be divided by it, and at most 2, the size of the per-player
	// arrays.
	return std::clamp(SpaceRace::HeroCount(Level()), 1, kPlayers);
}

CSpaceObject* CSpaceObjectManager::AddSpaceObject(const short* record)
{
	SpaceObjProperty p;
	p.nClassID = record[ActorRecord::CLASS_ID];
	const float d = static_cast<float>(record[ActorRecord::POSY] * 4);
	// Distances are negative, so the smaller value is the farther one. A record at y -500 gives d
	// = -2000 and a placement at -20000.
	if (m_fFarthestDistance > d)
	{
		m_fFarthestDistance = d;
		m_fWholeDistance = d + m_Tuning.ringsLastDistance;
	}
	p.fDistance = d * 10.f;
	// Maps x to an angle around the tube: the manager's own x gives PI / 2, half a screen to its
	// right 0, half a screen to its left PI. The manager's record must therefore be read before
	// the objects' records.
	p.fAngle = (static_cast<float>(record[ActorRecord::POSX]) - m_vStartPos.X) * -zov::core::PI /
	               static_cast<float>(SCREEN_WIDTH) +
	           zov::core::PI / 2.f;
	if (p.fAngle < 0.f)
		p.fAngle = 0.f;
	else if (p.fAngle > zov::core::PI)
		p.fAngle = zov::core::PI;
	// Inserts before the first placement that is strictly farther, so placements at equal distance
	// keep the order in which they came.
	const auto at = std::find_if(m_Properties.begin(), m_Properties.end(),
	                             [&p](const SpaceObjProperty& q) { return q.fDistance < p.fDistance; });
	m_Properties.insert(at, p);
	if (m_nSpaceObjectCount >= kMaxObjects)
		return nullptr;
	// Only a bare pointer is kept: the manager's Release frees the HUD and the course but not the
	// pooled actors.
	auto* object = CActor::BuildIn<CSpaceObject>(Level()).release();
	m_pSpaceObjects[m_nSpaceObjectCount++] = object;
	return object;
}

CSpaceRing* CSpaceObjectManager::AddSpaceRing(const short*)
{
	int player = -1;
	// The first player's 40 rings are filled before the second gets one.
	if (m_nRingCount[0] < kMaxRings)
		player = 0;
	else if (SpaceRace::HeroCount(Level()) >= 2 && m_nRingCount[1] < kMaxRings)
		player = 1;
	if (player < 0)
		return nullptr;
	auto* ring = CActor::BuildIn<CSpaceRing>(Level()).release();
	m_pSpaceRings[m_nRingCount[player]++][player] = ring;
	return ring;
}

void CSpaceObjectManager::Update(float ms)
{
	if (!m_bActive)
		return;
	// Every record is in by the first update.
	if (!m_bWallRocksLaid)
	{
		// Laid before the first hand-out, because inserting later would shift the placements under
		// the players' cursors, which are plain indices.
		m_bWallRocksLaid = true;
		if (CSaveState::GetDifficulty() == DIFFICULTY_EASY)
			LayWallRocks();
	}
	ManageSpaceObjects();
	ManageSpaceRings();
	if (m_pHud)
		m_pHud->Update(ms);
}

void CSpaceObjectManager::LayWallRocks()
{
	// Forced negative so that the loop runs down the race whatever sign the script uses. Zero
	// would never reach the end, hence the return below.
	const float spacing = -std::fabs(m_Tuning.wallRockSpacingEasy);
	const float last = m_fFarthestDistance * 10.f;
	if (spacing == 0.f || m_Properties.empty())
		return;
	// The two walls take turns, half a spacing apart. A wall rock keeps off
	// the course's own objects by that wall, and never closes the last way
	// past the course's rocks beside it.
	int side = 0;
	// The check uses a copy without the new wall rocks, so they do not count as each other's
	// neighbours.
	const std::vector<SpaceObjProperty> course = m_Properties;
	// With a first distance of 2000 and a spacing of 3000 the tries fall at -2000 on angle 0,
	// -3500 on PI and -5000 on 0. The side changes even after a refused place.
	for (float d = -std::fabs(m_Tuning.wallRockFirstEasy); d >= last; d += spacing * 0.5f, side ^= 1)
	{
		const float angle = side ? zov::core::PI : 0.f;
		if (!WallRockLeavesAWay(course, d, angle))
			continue;
		SpaceObjProperty p;
		p.nClassID = CSpaceObject::kRock;
		p.fAngle = angle;
		p.fDistance = d;
		const auto at = std::find_if(m_Properties.begin(), m_Properties.end(),
		                             [&p](const SpaceObjProperty& q) { return q.fDistance < p.fDistance; });
		m_Properties.insert(at, p);
	}
}

void CSpaceObjectManager::ManageSpaceObjects()
{
	if (m_nSpaceObjectCount == 0)
		return;
	const int players = PlayerCount();
	// Each player owns a fixed block: 60 objects give slots 0 to 29 and 30 to 59. With an odd
	// count the last slot stays unused.
	const int n = m_nSpaceObjectCount / players;
	// Fewer objects than players: nobody gets any.
	if (n == 0)
		return;
	const int count = static_cast<int>(m_Properties.size());
	for (int j = 0; j < players; ++j)
	{
		if (m_bObjectsFinished[j])
			continue;
		const int first = j * n;
		if (m_nNextProperty[j] >= count)
		{
			bool allPassed = true;
			// CheckifPassed stands first so that it is called for each slot, even after one has
			// failed.
			for (int s = first; s < first + n; ++s)
				allPassed = m_pSpaceObjects[s]->CheckifPassed() && allPassed;
			if (!allPassed)
				continue;
			// Starts the finale: marking the rings as passed lets ManageSpaceRings, which runs
			// next, lay them out again from the farthest record at the closer spacing.
			m_nNextRingIndex[j] = 0;
			m_fNextRingDistance[j] = m_fFarthestDistance * 10.f;
			m_fRingSpacing[j] = kFinaleSpacing;
			for (int r = 0; r < m_nRingCount[j]; ++r)
				m_pSpaceRings[r][j]->MarkPassed();
			m_bObjectsFinished[j] = true;
			continue;
		}
		int s = first + m_nNextObjectSlot[j];
		const int start = s;
		while (true)
		{
			// Skips what the other player has already hit, so this player never meets it.
			while (m_nNextProperty[j] < count && m_Properties[m_nNextProperty[j]].bTaken)
				++m_nNextProperty[j];
			if (m_nNextProperty[j] >= count)
				break;
			const SpaceObjProperty& p = m_Properties[m_nNextProperty[j]];
			// A slot still in play ends the round, and the cursor stays where it is, so the same
			// placement is tried again next frame.
			if (!m_pSpaceObjects[s]->ResetIfPassed(p.nClassID, p.fAngle, p.fDistance, j))
				break;
			++m_nNextProperty[j];
			s = s + 1 < first + n ? s + 1 : first;
			// Back at the first slot means the whole block has been filled in this frame.
			if (s == start || m_nNextProperty[j] >= count)
				break;
		}
		m_nNextObjectSlot[j] = s - first;
	}
}

void CSpaceObjectManager::ManageSpaceRings()
{
	for (int j = 0; j < PlayerCount(); ++j)
	{
		// Leaving the loop is enough, since the second player only has rings once the first
		// player's are full.
		if (m_nRingCount[j] == 0)
			return;
		int i = m_nNextRingIndex[j];
		const int start = i;
		while (true)
		{
			CSpaceRing* ring = m_pSpaceRings[i][j];
			if (!ring->ResetIfPassed(CSpaceRing::CLASS_ID, 0.f, m_fNextRingDistance[j], j))
				break;
			if (m_bObjectsFinished[j])
				ring->SetFinal();
			m_fNextRingDistance[j] += m_fRingSpacing[j];
			i = i + 1 < m_nRingCount[j] ? i + 1 : 0;
			if (i == start)
				break;
		}
		m_nNextRingIndex[j] = i;
	}
}

void CSpaceObjectManager::SetSpaceObjCollided(float distance, float angle)
{
	if (SpaceRace::HeroCount(Level()) < 2)
		return;
	// Side-by-side placements share a distance: the angle tells them apart.
	const auto it =
	    std::find_if(m_Properties.begin(), m_Properties.end(),
	                 [&](const SpaceObjProperty& p) { return p.fDistance == distance && p.fAngle == angle; });
	if (it == m_Properties.end())
		return;
	// The mark covers a twin not yet handed out; the loop below finds one that is already in a
	// slot.
	it->bTaken = true;
	for (int i = 0; i < m_nSpaceObjectCount; ++i)
		if (m_pSpaceObjects[i]->IsNeedSetCollided(distance, angle))
			return;
}

void CSpaceObjectManager::SetRingsInvisible(int player)
{
	if (player < 0 || player >= kPlayers)
		return;
	for (int r = 0; r < m_nRingCount[player]; ++r)
		m_pSpaceRings[r][player]->m_bVisible = false;
}
