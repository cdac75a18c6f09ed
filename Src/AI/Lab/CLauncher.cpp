/*
 * Throws pooled balls from spots marked by position triggers. Activate collects the spots and
 * derives the mode from their number. With eight or two spots, Update plans bursts and spaces
 * their shots by timers until the lifetime ends; in SINGLE mode a ball waits for
 * ResetSingleLauncher. Both ways meet in m_nBurstCount, the number of balls still to throw, and
 * the launcher stays awake while balls remain.
 */
#include "AI/Lab/CLauncher.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Lab/CLauncherStates.h"
#include "AI/Trigger/CTriggerPosition.h"
#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"
#include "Common/Math.h"

CLauncher::CLauncher()
{
	m_Type = RQ_MESSAGE_TAG_NONE;
	CLauncher::Init();
}

CLauncher::~CLauncher()
{
	CLauncher::Release();
}

bool CLauncher::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	m_nShotTimer = m_Tuning.Interval();
	return true;
}

void CLauncher::RefreshLua()
{
	m_Tuning.ReadFromScript();
	if (CAttachActor* ball = m_balls.Template())
	{
		// Not scaled by the difficulty.
		ball->m_nMaxHP = L ? getConfigValue<int>("BIT_BLOOD", "actor_maxhp") : 1;
		ball->SetHP(ball->m_nMaxHP);
	}
}

bool CLauncher::LoadRes()
{
	if (!CLevelActor::LoadRes() || m_loadedFiles.empty() ||
	    !m_balls.LoadTemplate(*this, m_loadedFiles.front()))
		return false;
	m_balls.Template()->SetCollisionType(BALL_KIND);
	// Run again because the ball's hit points can be set only once the template exists, which it
	// didn't during Init.
	RefreshLua();
	return true;
}

bool CLauncher::Release()
{
	m_balls.Release();
	return true;
}

void CLauncher::Reset()
{
	CLevelActor::Reset();
	m_balls.ReleaseClones();
	m_nElapsed = 0;
	m_nShotTimer = m_Tuning.Interval();
	m_nBurstCount = 0;
	m_nNextBurst = 0;
	// Matches no spot, so the first burst may use any of them.
	m_nLastSpot = -1;
}

void CLauncher::Activate()
{
	m_nElapsed = 0;
	CLevelActor::Activate();
	m_bVisible = false;
	ChangeState(CActorInitState::GetSingletonPtr());
	int n = 0;
	for (CTrigger* trigger : m_BandTriggers)
		if (dynamic_cast<CTriggerPosition*>(trigger))
		{
			// A ninth trigger is logged and ends the search; n stays 8, so the mode is still
			// EIGHT_SPOTS.
			if (n == MAX_SPOTS)
			{
				LogError("launcher %d: more than %d spots bound; the rest are left out", GetId(), MAX_SPOTS);
				break;
			}
			m_spots[static_cast<std::size_t>(n++)] = trigger->GetBox().getCenter();
		}
	m_nSpots = n;
	m_nMode = n == 8 ? EIGHT_SPOTS : n == 2 ? TWO_SPOTS : SINGLE;
	if (n == 1)
	{
		m_launchPoint = m_spots[0];
		CAttachActor* ball = m_balls.Template();
		// Drops the link of an earlier activation. If several actors match below, the last one
		// found is kept.
		ball->m_pLinkActor = nullptr;
		if (const IActorLevel* level = Level())
			for (CActor* actor : level->GetAllActors())
				if (actor->GetType() == RQ_MESSAGE_TAG_EGG_COCK)
					ball->m_pLinkActor = actor;
		ball->m_nAutoAimingMask = 0;
	}
}

void CLauncher::ResetSingleLauncher()
{
	if (m_nMode == SINGLE)
		m_nBurstCount = 1;
}

void CLauncher::PlanBurst()
{
	const int spots = m_nMode == EIGHT_SPOTS ? 8 : 2;
	int spot = Math::Rand(spots - 1);
	// A repeat moves on to the next spot, wrapping from 7 to 0 with eight; with two spots the
	// bursts therefore alternate.
	if (spot == m_nLastSpot)
		spot = (spot + 1) % spots;
	m_nLastSpot = spot;
	m_launchPoint = m_spots[static_cast<std::size_t>(spot)];
	m_nBurstCount = Math::Rand(1, 5);
	// Leaves room for the whole burst: three balls leave at 0, 1 and 2 intervals, and the next
	// burst is planned after 3 intervals plus a random extra.
	m_nNextBurst = m_nBurstCount * static_cast<int>(m_Tuning.Interval()) + Math::Rand(500);
	// A full timer lets the first ball go in this same update.
	m_nShotTimer = m_Tuning.Interval();
}

void CLauncher::Update(float ms)
{
	if (!m_bActive)
		return;
	const unsigned frame = GetFrameTime();
	if (m_nMode != SINGLE)
	{
		// Removal stops new bursts, but balls already counted in m_nBurstCount still leave.
		if (m_nNextBurst <= 0 && !IsRemoved())
			PlanBurst();
		m_nElapsed += frame;
		// Its time is up: it goes once its last ball has.
		if (m_nElapsed > LIFETIME)
			Remove();
		m_nNextBurst -= static_cast<int>(frame);
		m_nShotTimer += frame;
	}
	if (m_nShotTimer >= m_Tuning.Interval() && m_nBurstCount >= 1)
	{
		m_balls.Launch(static_cast<float>(m_launchPoint.X), static_cast<float>(m_launchPoint.Y),
		               CLauncherBallState::GetSingletonPtr());
		// SINGLE neither advances nor clears the timer, which Init and Reset set to a full
		// interval, so the next request needn't wait.
		if (m_nMode != SINGLE)
			m_nShotTimer = 0;
		--m_nBurstCount;
	}
	m_balls.Update(ms);
}

void CLauncher::Draw()
{
	m_balls.Draw();
}

bool CLauncher::CheckInActivate(float cx, float cy)
{
	// The sweep comes first, so the test below sees the clones that are left after it.
	m_balls.Sweep(cx, cy);
	return m_balls.Clones().empty() && CLevelActor::CheckInActivate(cx, cy);
}

void CLauncher::InActivate()
{
	m_balls.ReleaseClones();
	CLevelActor::InActivate();
}
