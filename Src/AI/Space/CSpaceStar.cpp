/*
 * Drifts a star separately for each of two views and makes it shrink and grow. Activate seeds both
 * positions from the record, Update moves them and steps the size cycle, and Draw picks the
 * position for the view being drawn. Outside a race level, Update and Draw do nothing.
 */
#include "AI/Space/CSpaceStar.h"

#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/SpaceDrift.h"
#include "AI/Space/SpaceRace.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"

#include <algorithm>

namespace
{
constexpr int kFirstStarAnim = 17;
} // namespace

CSpaceStar::CSpaceStar()
{
	m_bAnimating = true;
	RefreshLua();
}

void CSpaceStar::RefreshLua()
{
	m_Race.ReadFromScript();
}

bool CSpaceStar::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// An unset type of -1 becomes 0, which shows animation 17.
	m_nStarType = record.words[8] == -1 ? 0 : record.words[8];
	m_vViewPos[0].set(record.words[ActorRecord::POSX], record.words[ActorRecord::POSY], 0.f);
	return true;
}

void CSpaceStar::Activate()
{
	CLevelActor::Activate();
	SetAnimation(m_nStarType + kFirstStarAnim, -1, true);
	// Stars waking one after another start their animations 40 ms apart.
	CSpaceObjectManager* manager = SpaceRace::Manager(Level());
	SetAnimationTime(40.f * static_cast<float>(manager ? manager->TakeStarTurn() : 0));
	SetPosition(m_vViewPos[0].X, m_vViewPos[0].Y, Depth());
	m_fDepth = Depth();
	m_vViewPos[1] = m_vViewPos[0];
	m_vViewPos[0].Z = m_vViewPos[1].Z = 0.f;
	m_bRegrowing = false;
	// A random size and hold put the stars out of step: the divisor starts at 1 to 10, the hold
	// below 800 ms.
	m_fSizeDivisor = static_cast<float>(Math::Rand() % 10 + 1);
	m_fHoldTime = static_cast<float>(Math::Rand() % static_cast<int>(SPACESTAR_LARGE_TIME));
}

void CSpaceStar::Update(float ms)
{
	if (!m_bActive || !SpaceRace::IsRaceLevel(Level()))
		return;
	const float t = ms / 1000.f;
	const int players = std::min(SpaceRace::HeroCount(Level()), 2);
	for (int i = 0; i < players; ++i)
	{
		zov::core::vector3df& at = m_vViewPos[i];
		SpaceDrift::Move(at, SpaceDrift::Step(Level(), i, t));
		// The star wraps only when past both the right and the lower edge; past one alone it
		// drifts on.
		if (at.X > static_cast<float>(SCREEN_WIDTH / 2) && at.Y > static_cast<float>(SCREEN_HEIGHT / 2))
		{
			at.X -= static_cast<float>(SCREEN_WIDTH);
			at.Y -= static_cast<float>(SCREEN_HEIGHT);
		}
	}
	if (m_fHoldTime > 0.f)
		m_fHoldTime = std::max(m_fHoldTime - t * 1000.f, 0.f);
	else if (m_bRegrowing)
	{
		m_fSizeDivisor -= t * SPACESTAR_CHANGE_SPEED;
		if (m_fSizeDivisor <= 1.f)
		{
			m_fSizeDivisor = 1.f;
			m_bRegrowing = false;
			m_fHoldTime = SPACESTAR_LARGE_TIME;
		}
	}
	else
	{
		// A larger divisor is a smaller star. At 4 a second, going from 1 to 10 takes 2.25 s, the
		// way back as long, and then the full size holds for 0.8 s.
		m_fSizeDivisor += t * SPACESTAR_CHANGE_SPEED;
		if (m_fSizeDivisor >= 10.f)
		{
			m_fSizeDivisor = 10.f;
			m_bRegrowing = true;
		}
	}
	CLevelActor::Update(ms);
}

void CSpaceStar::Draw()
{
	if (!m_bActive || !SpaceRace::IsRaceLevel(Level()))
		return;
	const int v = std::clamp(SpaceRace::ViewIndex(Level()), 0, 1);
	GetRenderFX().SetScale(1.f / m_fSizeDivisor, 1.f / m_fSizeDivisor);
	SetPosition(m_vViewPos[v].X, m_vViewPos[v].Y, Depth());
	CLevelActor::Draw();
	GetRenderFX().SetScale(1.f, 1.f);
}
