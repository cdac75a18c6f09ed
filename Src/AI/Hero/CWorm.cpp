#include "AI/Hero/CWorm.h"

#include "AI/Hero/CWormHeldStates.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/WormConfig.h"
#include "AI/Hero/WormGround.h"
#include "AI/Trigger.h"
#include "AI/WeaponInfo.h"
#include "BaxAllAnim.h"
#include "Common/Input/Keyboard.h"
#include "Game/Game.h"
#include "Game/LinePhysics.h"
#include "Game/Root.h"
#include "Utility/CelbankRecords.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace
{
constexpr const char* kBodyBank = "data/2d/bax_all.celpack";
// How far below the feet a standing hero still finds his ground (down a
// slope or a step).
constexpr float kStickDown = 8.f;
// The probe starts this far above the feet so that ground met exactly at
// the feet is found.
constexpr float kProbeAbove = 2.f;
} // namespace

CWorm::CWorm()
{
	m_Type = RQ_MESSAGE_TAG_WORM;
}

bool CWorm::Init(const ActorRecord& record)
{
	if (!CPlaceholderActor::Init(record))
		return false;
	if (IsSteered())
		m_hp = GetMaxHP();
	// A transfer from another level set where this one starts.
	zov::core::vector2df start;
	if (IsSteered() && Game::GetStartPosition(start))
	{
		SetPosition(start.X, start.Y);
		SetFlag(WORM_FLAG_START_AT_TRANSFER);
		Game::CleanStartPosition();
	}
	return true;
}

bool CWorm::LoadRes()
{
	if (!IsSteered())
		return CPlaceholderActor::LoadRes();
	if (!m_sprite.Load(kBodyBank))
		return false;
	m_sprite.SetAnimation(BaxAllAnim::wait, -1, true);
	// His animations run (the held states wait for theirs to end).
	m_sprite.m_bAnimating = true;
	InitActorColBox();
	return true;
}

Keyboard* CWorm::GetKeyboard()
{
	Root* root = Root::GetSingletonPtr();
	return root ? dynamic_cast<Keyboard*>(root->GetKeyBoard()) : nullptr;
}

void CWorm::Update(float ms)
{
	if (!IsSteered())
	{
		CPlaceholderActor::Update(ms);
		return;
	}
	m_frameMs = ms;
	UpdateDamage(ms);
	if (!m_pCurrentState)
		ChangeState(CWormStateWait::GetSingletonPtr());
	CStateMachine::Update();
	m_MsgPool.CleanMsgPool();
	m_sprite.m_nFlags = IsFace2Right() ? 0 : CEL_FLIP_X;
	m_sprite.Update(ms);
}

void CWorm::UpdateDamage(float ms)
{
	// Damage and healing flow at 0.5 hit points per millisecond.
	const int flow = static_cast<int>(ms * 0.5f);
	if (m_nHealPending > 0)
	{
		const int n = std::min(m_nHealPending, flow);
		m_nHealPending -= n;
		m_hp = std::min(m_hp + n, GetMaxHP());
	}
	if (m_nHurtPending > 0)
	{
		const int n = std::min(m_nHurtPending, flow);
		m_nHurtPending -= n;
		m_hp = std::max(m_hp - n, 0);
	}
	if (m_bVulnerable && m_fInvincibleTime > 0.f)
		m_fInvincibleTime = std::max(m_fInvincibleTime - ms / 1000.f, 0.f);
}

bool CWorm::MoveAndLand()
{
	const CWormConfig& cfg = CWormConfig::Get();
	const float t = m_frameMs / 1000.f;
	const float startY = m_fPosY;
	const bool wasOnGround = m_onGround;
	float vy = m_V.Y;
	float y = m_fPosY + vy * t + 0.5f * cfg.G * t * t;
	vy += cfg.G * t;
	if (vy >= cfg.MaxFallSpeedY)
	{
		vy = cfg.MaxFallSpeedY;
		m_fMaxFallTime += m_frameMs;
	}
	else
		m_fMaxFallTime = 0.f;
	const float x = m_fPosX + m_V.X * t;
	m_onGround = false;
	float floorY = 0.f;
	const float probeTo = wasOnGround ? std::max(y, startY + kStickDown) : y;
	if (vy >= 0.f && CWormGround::FindFloor(x, startY - kProbeAbove, probeTo + 0.01f, floorY))
	{
		y = floorY;
		vy = 0.f;
		m_onGround = true;
	}
	m_V.Y = vy;
	SetPosition(x, y);
	return m_onGround;
}

const char* CWorm::GetLandingSound() const
{
	return m_fMaxFallTime > kHardLandingMs ? "SFX/BONK8" : "SFX/RUBRSNP2";
}

void CWorm::Land()
{
	m_lastLandingSound = GetLandingSound();
	playSound(m_lastLandingSound, true, true, false, 0);
	m_fMaxFallTime = 0.f;
}

void CWorm::SetHurt(int damage, const char* sound)
{
	m_nHurtPending = damage;
	if (!sound)
		return;
	static constexpr const char* kCries[] = {"SFX/AAOW", "SFX/OUCH1", "SFX/OW1", "SFX/OW5"};
	playSound(std::string_view(sound) == "randomHurtSnd" ? kCries[std::rand() % 4] : sound, true, true, true,
	          0);
}

bool CWorm::IsBodyShown() const
{
	if (!m_bVulnerable || m_fInvincibleTime <= 0.f)
		return true;
	return static_cast<int>(m_fInvincibleTime * 10.f) % 2 == 1;
}

void CWorm::Draw()
{
	if (IsSteered() && !IsBodyShown())
		return;
	CPlaceholderActor::Draw();
}

void CWorm::Reset()
{
	CPlaceholderActor::Reset();
	m_hp = GetMaxHP();
	m_dieAnimNeeded = false;
	m_nHurtPending = 0;
	m_fInvincibleTime = 0.f;
	m_fMaxFallTime = 0.f;
	m_bHighJump = false;
	m_onGround = false;
	m_MsgPool.CleanMsgPool();
	m_pSwingTrigger = nullptr;
	m_bHanging = false;
	m_bCanLockToLine = true;
	m_V.set(0.f, 0.f);
	if (IsSteered())
		ChangeState(CWormStateWait::GetSingletonPtr());
}

bool CWorm::CheckActivate(const zov::core::rect<float>& view)
{
	return IsSteered() ? false : CPlaceholderActor::CheckActivate(view);
}

int CWorm::GetMaxHP()
{
	return IsSteered() ? CWormConfig::Get().MaxHP : kMaxHP;
}

void CWorm::Kill()
{
	m_hp = 0;
	m_dieAnimNeeded = true;
	Remove();
}

void CWorm::Rebirth()
{
	Reset();
}

void CWorm::RefillGunFromPickup()
{
	m_ammo[WP_SHOOT] += CWeaponInfo::BONUS_REFILL_UNITS;
}

int CWorm::GetAmmo(int weapon) const
{
	return weapon >= 0 && weapon < 4 ? m_ammo[weapon] : 0;
}

void CWorm::SetAmmo(int weapon, int ammo)
{
	if (weapon >= 0 && weapon < 4)
		m_ammo[weapon] = ammo;
}

void CWorm::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (IsActive())
		m_MsgPool.ReceiveMsg(msg);
}

void CWorm::AddTrigger(CTrigger* trigger)
{
	if (!trigger)
		return;
	RQ_MESSAGE_PACK msg{static_cast<RQ_MESSAGE_TAG>(trigger->m_nTriggerType), trigger->m_nKind, -1, -1,
	                    trigger};
	ReceiveMsg(msg);
}

bool CWorm::HasTrigger(int tag)
{
	return m_MsgPool.GetMsgCount(static_cast<RQ_MESSAGE_TAG>(tag)) > 0;
}

CTrigger* CWorm::GetTrigger(int index, int tag)
{
	RQ_MESSAGE_PACK* msg = m_MsgPool.GetMsg(index, static_cast<RQ_MESSAGE_TAG>(tag), -1);
	return msg ? static_cast<CTrigger*>(msg->pSender) : nullptr;
}

bool CWorm::IsFaceToThis(float x, float) const
{
	return IsFace2Right() ? m_fPosX < x : x < m_fPosX;
}

void CWorm::Activate()
{
	CPlaceholderActor::Activate();
	m_bCanLockToLine = true;
	if (CLinePhysics* lines = IsSteered() ? Game::GetCurLinePhysics() : nullptr)
		lines->AddActor(this, true, true);
}

namespace
{
bool IsSlopeLine(int lineType)
{
	return lineType == 4 || lineType == 8 || lineType == 16;
}
} // namespace

zov::core::vector2df CWorm::GetKeyPoint(int lineType)
{
	const float up = IsSlopeLine(lineType) ? CWormConfig::Get().Value("WORM_KEY_POINT_Y_OFFSET_SLOPE") : 0.f;
	return {m_fPosX, m_fPosY - up};
}

zov::core::vector2df CWorm::ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point)
{
	const float up = IsSlopeLine(lineType) ? CWormConfig::Get().Value("WORM_KEY_POINT_Y_OFFSET_SLOPE") : 0.f;
	return {point.X, point.Y + up};
}
