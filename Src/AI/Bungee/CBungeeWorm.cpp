/*
 * Moves the duel's hero through wall hits, bumps, clashes and the bite that halves him. The Take
 * methods, Clash and IsHitWall set speed, acceleration, pose and the hit flags, which the friend
 * state CWormStateBungee shares. Update first reads the opponent's defeat from the message pool,
 * then handles walls and the two halves, and only then runs the base update. Rope damage goes
 * through a pending count, which IsRopeDamaged turns into points. y grows downward, so a negative
 * vertical speed means up.
 */
#include "AI/Bungee/CBungeeWorm.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CWormStateBungee.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/WormIndicator.h"
#include "Game/Camera/Camera.h"
#include "core/zovAssert.h"
#include "generated/LvBungeeBaxFlyAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>

using namespace BungeeShaft;

namespace
{
constexpr const char* kBungeeBodyBank = "data/2d/lv_bungee/bax_fly.celpack";
constexpr float kStartX = 800.f;
constexpr float kStartY = 350.f;
// Below this speed a bitten hero starts to sink.
constexpr float kStillSpeed = 20.f;
constexpr int kNoWallHit = -1;
constexpr int kWallHitWindow = 2000;
// Where the rope leaves his feet: left of and above his position.
constexpr float kRopeFootX = -10.f;
constexpr float kRopeFootY = 40.f;
const zov::core::vector2df kBounceDir(0.7071f, 0.7071f);
} // namespace

CBungeeWorm::CBungeeWorm() : m_pIndicator(std::make_unique<CWormIndicator>())
{
	m_Type = RQ_MESSAGE_TAG_BUNGEE_WORM;
	CBungeeWorm::Init();
}

CBungeeWorm::~CBungeeWorm()
{
	CBungeeWorm::Release();
}

bool CBungeeWorm::Init()
{
	CWormBase::Init();
	if (!m_pMessagePool)
		m_pMessagePool = std::make_unique<CMessagePool>();
	m_bAnimating = true;
	ResetToInitPos();
	return true;
}

bool CBungeeWorm::Init(const short* record)
{
	ReadParams(record);
	// The record needs at least nine entries; -1 in the ninth stands for player 0.
	SetPlayerIndex(record[8] == -1 ? 0 : record[8]);
	if (!m_pIndicator)
		m_pIndicator = std::make_unique<CWormIndicator>();
	m_pIndicator->Load();
	if (m_LowerHalf.Load(kBungeeBodyBank, true))
		m_LowerHalf.SetAnimation(LvBungeeBaxFlyAnim::lower_half, -1, true);
	return true;
}

bool CBungeeWorm::Release()
{
	// The state exits while the pool and the indicator still exist. Clearing the pointer makes a
	// second Release skip the exit.
	if (m_pCurrentState)
		m_pCurrentState->Exit(this);
	m_pCurrentState = nullptr;
	m_pMessagePool.reset();
	m_pIndicator.reset();
	return true;
}

unsigned CBungeeWorm::FrameMs()
{
	return GetFrameTime();
}

void CBungeeWorm::ResetToInitPos()
{
	m_bHalfCut = false;
	m_bControl = true;
	m_LowerHalf.m_bVisible = false;
	m_LowerHalf.m_bAnimating = false;
	m_nPendingRopeDamage = m_nRopeDamage = 0;
	m_nModeTime = 0;
	m_nWallHitTime = kNoWallHit;
	if (Camera* camera = CameraOf(Level()))
		camera->SetCameraMode(Camera::MODE_BUNGEE);
	SetPosition(kStartX, kStartY, 0.f);
}

void CBungeeWorm::Reset()
{
	m_bFloxDefeated = false;
	CActor::Reset();
	ResetToInitPos();
}

void CBungeeWorm::Activate()
{
	// Messages left from before activation are dropped, so an old defeat notice cannot count in
	// the new run.
	if (m_pMessagePool)
		m_pMessagePool->CleanMsgPool();
	CActor::Activate();
	for (int i = 0; i < HeroCount(); ++i)
		if (Level()->GetMainHero(i) == this)
			SetPlayerIndex(i);
	ChangeState(CWormStateBungee::GetSingletonPtr());
}

void CBungeeWorm::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (m_bActive && m_pMessagePool)
		m_pMessagePool->ReceiveMsg(msg);
}

bool CBungeeWorm::IsRopeDamaged()
{
	// Once the opponent is beaten, pending hits are left unconverted and the rope takes no more
	// damage.
	if (m_bFloxDefeated || m_nPendingRopeDamage <= 0)
		return false;
	m_nPendingRopeDamage = 0;
	m_nRopeDamage = std::min(m_nRopeDamage + 1, kMaxRopeDamage);
	return true;
}

bool CBungeeWorm::IsHitWall()
{
	const int push = WallPush(m_fPosX);
	if (push == 0)
		return false;
	const float dir = static_cast<float>(push);
	m_vContactDir.set(dir, 0.f);
	if (!IsRopeOver(m_nRopeMode))
		PlayCry();
	// A hit counts only if none has been counted yet or the last counted one is over 2000 ms old.
	// Uncounted hits do not restart the timer: touches at 0, 1500 and 2100 ms count twice, the
	// first and the last.
	if (m_nWallHitTime == kNoWallHit || m_nWallHitTime > kWallHitWindow)
	{
		++m_nPendingRopeDamage;
		m_nWallHitTime = 0;
	}
	// IsRopeDamaged must run first, because it raises the damage that the second test compares.
	if (IsRopeDamaged() && m_nRopeDamage == kMaxRopeDamage)
	{
		m_nRopeMode = ROPE_SNAPPED;
		m_V.X = 1300.f * dir;
		m_A.set(-6500.f * dir, 3000.f);
		m_bDashing = false;
		SetAnimation(LvBungeeBaxFlyAnim::snapped, -1, true);
	}
	return true;
}

void CBungeeWorm::SetHalfCut()
{
	Sfx::Play(SoundId::SCREAM4X, false);
	m_bHalfCut = true;
	m_LowerHalf.SetAnimation(LvBungeeBaxFlyAnim::lower_half, -1, true);
	PlaceSprite(m_LowerHalf, m_fPosX, m_fPosY);
	m_LowerHalf.m_bVisible = true;
	m_LowerHalf.m_bAnimating = true;
	m_nEndTime = 0;
	SetAnimation(LvBungeeBaxFlyAnim::cut, 1, true);
	m_V.set(-800.f, -800.f);
	m_A.set(2000.f, 2000.f);
	// Speed and acceleration are opposed on both axes, so the lower half slows to a stop after 700
	// / 2500 = 0.28 s and then turns back.
	m_vLowerHalfV.set(700.f, -700.f);
	m_vLowerHalfA.set(-2500.f, 2500.f);
	m_nRopeMode = ROPE_ENDED;
}

void CBungeeWorm::Rebound(float fromX, float speed, float accel)
{
	// A hero at x 700 hit from 800 gets speed -speed and acceleration +accel, so he flies left and
	// is braked. Equal x counts as a hit from the left.
	const float away = m_fPosX < fromX ? -1.f : 1.f;
	m_A.X = -accel * away;
	m_V.X = speed * away;
}

void CBungeeWorm::TakeDashRebound(float fromX)
{
	m_bDashing = false;
	m_bHit = true;
	m_bControl = false;
	Rebound(fromX, 800.f, 800.f);
	SetAnimation(LvBungeeBaxFlyAnim::dash_rebound, 1, true);
	m_nHitTime = 150;
	m_fBumpSpeed = 0.f;
}

void CBungeeWorm::TakeHardHit(float fromX)
{
	m_bDashing = false;
	m_bHit = true;
	m_bControl = false;
	m_fBumpSpeed = 0.f;
	m_nHitTime = -500;
	Rebound(fromX, 1300.f, 2600.f);
	SetAnimation(LvBungeeBaxFlyAnim::hit, 1, true);
}

void CBungeeWorm::TakeSpinHit(const zov::core::vector2df& from)
{
	m_vContactDir.set(m_fPosX - from.X, m_fPosY - from.Y);
	TakeHardHit(from.X);
}

void CBungeeWorm::TakeBump(const zov::core::vector2df& from)
{
	m_vContactDir.set(m_fPosX - from.X, m_fPosY - from.Y);
	if (m_bDashing)
	{
		TakeDashRebound(from.X);
		return;
	}
	m_bHit = true;
	m_bControl = false;
	m_nHitTime = 0;
	m_fBumpSpeed = 1500.f;
	zov::core::vector2df& dir = m_vContactDir;
	// Only the side of the contact is kept; the rope mode picks the slope. A climbing hero at
	// vertical speed -400, hit from his left, leaves at about (1061, -1461).
	dir.X = Sign(dir.X) * kBounceDir.X;
	switch (m_nRopeMode)
	{
	case ROPE_CLIMB:
		dir.Y = -kBounceDir.Y;
		break;
	case ROPE_STRETCH:
		dir.Y = kBounceDir.Y;
		break;
	default:
		dir.set(Sign(dir.X), 0.f);
		m_fBumpSpeed = 1000.f;
		break;
	}
	const float vy = m_V.Y;
	m_V.set(m_fBumpSpeed * dir.X, m_fBumpSpeed * dir.Y + vy);
	// With two players only the sideways push remains; the vertical speed is what it was before
	// the bump.
	if (MaxPlayersOf(Level()) == 2)
	{
		m_V.Y = vy;
		m_fBumpSpeed = 0.f;
	}
	ShowBumped();
}

void CBungeeWorm::ShowBumped()
{
	if (m_nRopeMode != ROPE_BOTTOM)
		SetAnimation(m_V.Y < 0.f ? LvBungeeBaxFlyAnim::bumped_up : LvBungeeBaxFlyAnim::bumped, 1, true);
}

void CBungeeWorm::Clash(CBungeeWorm& h0, CBungeeWorm& h1)
{
	// The vector points from h1 to h0, so each hero is pushed away from the other. At the same
	// spot it is zero and the undashed push is zero too.
	const zov::core::vector2df d = Unit(h0.m_fPosX - h1.m_fPosX, h0.m_fPosY - h1.m_fPosY);
	h0.m_vContactDir = d;
	h1.m_vContactDir = -d;
	if (h0.m_bDashing || h1.m_bDashing)
	{
		const auto answer = [](CBungeeWorm& h, const CBungeeWorm& other)
		{
			if (h.m_bDashing)
				h.TakeDashRebound(other.m_fPosX);
			else
				h.TakeHardHit(other.m_fPosX);
		};
		// Each answer reads the hero's own dash flag and the other's x, so the first call does not
		// alter the outcome of the second.
		answer(h0, h1);
		answer(h1, h0);
		return;
	}
	h0.m_fBumpSpeed = 0.f;
	for (CBungeeWorm* h : {&h0, &h1})
	{
		h->m_bControl = false;
		h->m_bHit = true;
		h->m_nHitTime = 0;
		h->m_V.X = 800.f * h->m_vContactDir.X;
		if (h->m_nRopeMode == ROPE_TOP || h->m_nRopeMode == ROPE_BOTTOM)
			h->m_V.Y = 0.f;
		h->ShowBumped();
	}
}

void CBungeeWorm::UpdateHalfCut(unsigned dt)
{
	const float t = static_cast<float>(dt) / 1000.f;
	// Position advances with the old speed plus half the acceleration term, and the speed changes
	// afterwards. For 20 ms at 700 and -2500 the step is 14 - 0.5 = 13.5.
	PlaceSprite(m_LowerHalf, m_LowerHalf.m_fPosX + m_vLowerHalfV.X * t + 0.5f * m_vLowerHalfA.X * t * t,
	            m_LowerHalf.m_fPosY + m_vLowerHalfV.Y * t + 0.5f * m_vLowerHalfA.Y * t * t);
	m_vLowerHalfV += m_vLowerHalfA * t;
	// Once the upper half has nearly stopped, both halves get the same downward motion. The new
	// speed of 600 is far above the limit, so this does not repeat while they sink.
	if (m_V.getLength() < kStillSpeed)
	{
		m_V.set(0.f, 600.f);
		m_A.set(0.f, 300.f);
		m_vLowerHalfV = m_V;
		m_vLowerHalfA = m_A;
	}
	if (m_fPosY > HERO_WATER)
	{
		m_V.set(0.f, 0.f);
		m_A.set(0.f, 0.f);
		SetAnimation(LvBungeeBaxFlyAnim::splash, 1, true);
		m_LowerHalf.SetAnimation(LvBungeeBaxFlyAnim::splash, 1, true);
		m_bHalfCut = false;
	}
}

void CBungeeWorm::UpdateIndicator(float dt)
{
	IActorLevel* level = Level();
	if (!level || !level->GetLevelCamera() || !m_pIndicator)
		return;
	Camera& camera = *level->GetLevelCamera();
	m_pIndicator->Update({m_fPosX, m_fPosY}, camera.IsInCamera(this), camera.GetCameraRect(),
	                     GetPlayerIndex(), dt);
}

void CBungeeWorm::Update()
{
	if (!m_bActive)
		return;
	// This comes before the wall check, so a hit in the same frame as the opponent's defeat no
	// longer wears the rope.
	if (m_pMessagePool && m_pMessagePool->GetMsg(0, RQ_MESSAGE_TAG_FLOX, -1))
		m_bFloxDefeated = true;
	const unsigned dt = GetFrameTime();
	if (m_nWallHitTime != kNoWallHit)
		m_nWallHitTime += static_cast<int>(dt);
	if (IsHitWall())
	{
		// A hero whose rope has ended keeps his motion at a wall. Otherwise he leaves at 1300; a
		// brake of 6500 would use that up in 0.2 s, and the 2600 of a dash in 0.5 s. The dash flag
		// is therefore read before it is cleared below.
		if (m_nRopeMode != ROPE_ENDED)
		{
			const float push = m_vContactDir.X;
			m_A.X = -push * (m_bDashing ? 2600.f : 6500.f);
			m_V.X = 1300.f * push;
			if (m_nRopeMode != ROPE_SNAPPED)
				SetAnimation(LvBungeeBaxFlyAnim::hit, 1, true);
		}
		m_bDashing = false;
		m_bHit = true;
		m_bControl = false;
		m_fBumpSpeed = 0.f;
		m_nHitTime = -300;
	}
	if (m_bHalfCut)
		UpdateHalfCut(dt);
	m_LowerHalf.Update(static_cast<float>(dt));
	if (HeroCount() == 2)
		UpdateIndicator(static_cast<float>(dt));
	CActor::Update();
	if (m_pMessagePool)
		m_pMessagePool->CleanMsgPool();
}

void CBungeeWorm::Draw()
{
	if (!m_bActive)
		return;
	m_LowerHalf.Draw();
	if (HeroCount() == 2 && m_pIndicator)
		m_pIndicator->Draw(HeroCount());
	if (!IsRopeOver(m_nRopeMode))
		DrawRope(m_fPosX + kRopeFootX, m_fPosY - kRopeFootY);
	CActor::Draw();
}
