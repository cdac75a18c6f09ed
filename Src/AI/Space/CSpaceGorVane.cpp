/*
 * Runs the rival's side of the race: tuning, messages, projection into each view and contact with
 * heroes, while its state classes set speed and angle through friend access. Messages gather in a
 * pool until Update acts on them and empties it, so none acts twice. The states call
 * CalculatePosAndScale after moving, and Draw uses what it stored for the current view. Progress
 * runs towards negative distances, so a smaller speed is a faster one.
 */
#include "AI/Space/CSpaceGorVane.h"
#include "Game/Save/CSaveState.h"
#include "core/zovMath.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVaneStates.h"
#include "AI/Space/CSpaceObjectStates.h"
#include "AI/Space/CWormRocketStates.h"
#include "AI/Space/SpaceRace.h"
#include "core/zovAssert.h"
#include "generated/Lv02SpaceGorvaneAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Farther ahead than this the rival is not drawn.
constexpr float kRivalFarthestSeen = 10000.f * zov::core::PI;
// How far along the race a hero may be to be touched.
constexpr int kTouchDistance = 99;
} // namespace

CSpaceGorVane::CSpaceGorVane()
{
	CSpaceGorVane::Init();
}

CSpaceGorVane::~CSpaceGorVane()
{
	CSpaceGorVane::Release();
}

bool CSpaceGorVane::Init()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bAnimating = m_bVisible = true;
	m_fDistance = 0.f;
	m_fScale = 1.f;
	m_bCollided = false;
	m_bAngleDecreasing = true;
	m_fAccel = m_fSpeed = 0.f;
	m_nFinishTime = 0;
	m_Type = RQ_MESSAGE_TAG_SPACE_GORVANE;
	// 135 degrees, inside the range of -15 to 195 that kLowest and kHighest set.
	m_fTubeAngle = 3.f * zov::core::PI / 4.f;
	m_pMessagePool = std::make_unique<CMessagePool>();
	RefreshLua();
	return true;
}

void CSpaceGorVane::RefreshLua()
{
	CSpaceObject::RefreshLua();
	m_RivalTuning.ReadFromScript();
}

bool CSpaceGorVane::Release()
{
	m_pMessagePool.reset();
	return true;
}

void CSpaceGorVane::Reset()
{
	m_fDistance = 0.f;
	m_fScale = 1.f;
	m_bCollided = false;
	m_bAngleDecreasing = true;
	m_fAccel = m_fSpeed = 0.f;
	m_nFinishTime = 0;
	m_fTubeAngle = 3.f * zov::core::PI / 4.f;
	CActor::Reset();
}

void CSpaceGorVane::Activate()
{
	CActor::Activate();
	ChangeState(CSpaceGorVaneStateFlyInit::GetSingletonPtr());
}

void CSpaceGorVane::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (m_pMessagePool)
		m_pMessagePool->ReceiveMsg(msg);
}

void CSpaceGorVane::StartAnimation()
{
	SetAnimation(Lv02SpaceGorvaneAnim::far, -1, true);
}

void CSpaceGorVane::Update()
{
	CActor::Update();
	CMessagePool* pool = m_pMessagePool.get();
	if (!pool)
		return;
	if (pool->GetMsgCount(RQ_MESSAGE_TAG_SPACE_ROCK) > 0)
	{
		auto has = [pool](int kind) { return pool->GetMsg(0, RQ_MESSAGE_TAG_SPACE_ROCK, kind) != nullptr; };
		if (has(RQ_MESSAGE_KIND_ROCK_HIT))
		{
			m_fSpeed = m_RivalTuning.race.wormNormalSpeed;
			m_fAccel = m_RivalTuning.normalAccelerate;
		}
		// Tested after the rock, so a ball wins when both arrive in one update. The flight state
		// knows the boost by this exact negative acceleration.
		if (has(RQ_MESSAGE_KIND_BALL_HIT))
		{
			m_fSpeed = m_RivalTuning.race.wormInsaneSpeed;
			m_fAccel = -m_RivalTuning.race.wormBallDecelerate;
		}
		constexpr float side = zov::core::PI / 20.f;
		// A rock ahead reverses the weave and jumps 9 degrees the new way, as much as 16 frames of
		// weaving: from 90 degrees while decreasing to 99 while increasing. At the limit the jump
		// goes back inside instead.
		if (has(RQ_MESSAGE_KIND_ROCK_AHEAD))
		{
			if (m_bAngleDecreasing)
			{
				m_bAngleDecreasing = false;
				m_fTubeAngle += m_fTubeAngle >= kHighest ? -side : side;
			}
			else
			{
				m_bAngleDecreasing = true;
				m_fTubeAngle += m_fTubeAngle <= kLowest ? side : -side;
			}
		}
		else if (has(RQ_MESSAGE_KIND_BALL_AHEAD))
			m_bAngleDecreasing = !m_bAngleDecreasing;
	}
	pool->CleanMsgPool();
}

void CSpaceGorVane::AddDistance(float step)
{
	// Only the distance is scaled, not m_fSpeed: at a share of 0.6 a step of -100 counts as -60. A
	// difficulty outside the table leaves the step whole.
	const int difficulty = CSaveState::GetDifficulty();
	if (difficulty >= 0 && difficulty < static_cast<int>(m_RivalTuning.speedPercent.size()))
		step *= m_RivalTuning.speedPercent[static_cast<std::size_t>(difficulty)];
	m_fDistance += step;
}

void CSpaceGorVane::CalculatePosAndScale()
{
	const int players = std::min(SpaceRace::HeroCount(Level()), 2);
	for (int i = 0; i < players; ++i)
	{
		const float d = GetCameraPos(Level(), i) - m_fDistance;
		if (d > kRivalFarthestSeen)
		{
			// A scale of zero or less makes Draw skip this view.
			m_fViewScale[i] = m_fScale = -0.001f;
			continue;
		}
		m_nPlayerIndex = i;
		Project(m_fTubeAngle, d);
		// Position and scale are single members shared by both views, so each result is copied out
		// before the next player overwrites it.
		m_vViewPos[i].set(m_fPosX, m_fPosY, 0.f);
		m_fViewScale[i] = m_fScale;
	}
}

bool CSpaceGorVane::IsCollideWithHero(int player)
{
	CFlyWorm* hero = SpaceRace::Hero(Level(), player);
	if (!hero || !hero->HasAttackBox() || m_bCollided)
		return false;
	if (!hero->GetAttackBoxInWorld().isRectCollided(GetActorColBoxInWorld()))
		return false;
	// Boxes on screen can overlap far apart along the race. The cast drops the fraction, so a gap
	// of 99.9 still counts and 100 does not.
	return std::abs(static_cast<int>(m_fDistance - hero->Distance())) <= kTouchDistance;
}

void CSpaceGorVane::ResetCollideState()
{
	// The hero touched, not always player 1.
	const auto* hero = dynamic_cast<const CFlyWorm*>(m_pLinkActor);
	if (!hero)
		hero = SpaceRace::Hero(Level(), 0);
	if (!hero)
		return;
	if (hero->IsInInvincibleFlight())
	{
		m_bHeroWasInvincible = true;
		m_fSpeed = m_RivalTuning.normalSpeed;
		m_fAccel = m_RivalTuning.normalAccelerate;
	}
	else
	{
		m_bHeroWasInvincible = false;
		// Smaller is faster here, so this asks whether the hero exceeds the shared maximum.
		if (hero->Speed() < m_RivalTuning.race.wormMaxSpeed)
		{
			m_fSpeed = hero->Speed();
			m_fAccel = m_RivalTuning.normalAccelerate;
		}
		else
		{
			m_fSpeed = m_RivalTuning.race.wormMaxSpeed;
			m_fAccel = 0.f;
		}
	}
	SetAnimation(Lv02SpaceGorvaneAnim::shove, 1, true);
	const float heroAngle = hero->TubeAngle();
	// The hero is pushed away from the rival, which recoils the other way: a hero at 90 degrees
	// against a rival at 80 goes up and the rival down. A hero already at a limit is pushed back
	// inside.
	if (heroAngle >= m_fTubeAngle)
		m_bPushDecreasing = heroAngle >= kHighest;
	else
		m_bPushDecreasing = !(heroAngle <= kLowest);
	m_bAngleDecreasing = !m_bPushDecreasing;
	Sfx::Play(SoundId::BUZZARD2);
}

void CSpaceGorVane::FaceHero(const CFlyWorm* hero)
{
	if (!hero)
		return;
	bool far;
	if (m_fTubeAngle >= hero->TubeAngle())
	{
		SetFace2(true, true);
		far = m_fTubeAngle >= hero->TubeAngle() + zov::core::PI / 6.f;
	}
	else
	{
		SetFace2(false, true);
		far = m_fTubeAngle <= hero->TubeAngle() - zov::core::PI / 6.f;
	}
	SetAnimation(far ? Lv02SpaceGorvaneAnim::far : Lv02SpaceGorvaneAnim::near, -1, true);
}

void CSpaceGorVane::Draw()
{
	if (!m_bActive)
		return;
	const int v = std::clamp(SpaceRace::ViewIndex(Level()), 0, 1);
	const CFlyWorm* viewer = SpaceRace::Hero(Level(), v);
	if ((viewer && viewer->HasWon()) || m_fViewScale[v] <= 0.f)
		return;
	// The flight state faces player 1 only, so with two players the bird turns to each viewer
	// here. Other states are left out to keep the shove animation.
	if (SpaceRace::HeroCount(Level()) > 1 &&
	    m_pCurrentState == CSpaceGorVaneStateFlyNormal::GetSingletonPtr())
		FaceHero(viewer);
	SetPosition(m_vViewPos[v].X, m_vViewPos[v].Y, m_fPosZ);
	GetRenderFX().SetScale(m_fViewScale[v], m_fViewScale[v]);
	CActor::Draw();
}
