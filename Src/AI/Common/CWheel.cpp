#include "AI/Common/CWheel.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormHeldStates.h"
#include "AI/IEffectLevel.h"
#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"
#include "Game/Game.h"
#include "Game/LinePhysics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr const char* kTable = "wheel_params";
constexpr int kHandLineType = 4;
} // namespace

CWheel::Params CWheel::s_params;

CWheel::CWheel()
{
	m_Type = RQ_MESSAGE_TAG_WHEEL;
	m_nAutoAimingMask = 0;
	RefreshLua();
}

CWheel::~CWheel()
{
	if (CLinePhysics* lines = Game::GetCurLinePhysics())
		lines->RemoveActor(this);
}

void CWheel::RefreshLua()
{
	if (s_bLuaRead && !g_bForceRefreshLua)
		return;
	s_bLuaRead = true;
	const std::pair<const char*, float Params::*> keys[] = {
	    {"WHEEL_CHECK_HAND_X1", &Params::handX1},
	    {"WHEEL_CHECK_HAND_X2", &Params::handX2},
	    {"WHEEL_CHECK_HAND_Y1", &Params::handY1},
	    {"WHEEL_CHECK_HAND_Y2", &Params::handY2},
	    {"WHEEL_CHECK_HAND_COEFFICIENT_V", &Params::handCoefficientV},
	    {"WHEEL_AUTO_ACCELERATE", &Params::autoAccelerate},
	    {"WHEEL_AUTO_DECELERATE", &Params::autoDecelerate},
	    {"WHEEL_AUTO_SPEED_MIN", &Params::autoSpeedMin},
	    {"WHEEL_AUTO_SPEED_MAX", &Params::autoSpeedMax},
	    {"WHEEL_SPEED_X", &Params::speedX},
	    {"WHEEL_SLOW_SPEED_X", &Params::slowSpeedX},
	    {"WHEEL_ACCELERATE", &Params::accelerate},
	    {"WHEEL_G", &Params::g},
	    {"WHEEL_KEY_POINT_Y_OFFSET_SLOPE", &Params::keyPointOffset},
	};
	Params p;
	if (!L)
		return;
	const lua_tinker::table t = lua_tinker_ext::call<lua_tinker::table>(L, kTable);
	for (const auto& [key, field] : keys)
	{
		// The table has no start values: a missing key is named and reads as 0.
		const float v = t.get<float>(key, std::nanf(""));
		if (std::isnan(v))
			LogError("%s: no %s; it reads as 0", kTable, key);
		p.*field = std::isnan(v) ? 0.f : v;
	}
	// A missing key reads as 0; the bounds stay ordered.
	if (p.autoSpeedMax < p.autoSpeedMin)
	{
		LogError("%s: WHEEL_AUTO_SPEED_MAX %g below WHEEL_AUTO_SPEED_MIN %g: both %g", kTable,
		         double(p.autoSpeedMax), double(p.autoSpeedMin), double(p.autoSpeedMin));
		p.autoSpeedMax = p.autoSpeedMin;
	}
	s_params = p;
}

zov::core::vector2df CWheel::GetKeyPoint(int)
{
	return {m_fPosX, m_fPosY - s_params.keyPointOffset};
}

zov::core::vector2df CWheel::ConvertKeyPoint2ActorPoint(int, const zov::core::vector2df& point)
{
	return {point.X, point.Y + s_params.keyPointOffset};
}

void CWheel::Activate()
{
	CPlaceholderActor::Activate();
	m_bIsHanded = false;
	m_nHandNotifyMask = 0xFFFFFFFFu;
	m_fSpeed = 0.f;
	m_bDropping = false;
	m_V = m_A = {};
	m_pLinkActor = nullptr;
	if (CLinePhysics* lines = Game::GetCurLinePhysics())
	{
		lines->AddActor(this, true, true);
		m_bLineEnabled = true;
		lines->LockActorToLine(this, nullptr);
	}
	m_sprite.m_bAnimating = false;
	m_sprite.m_bVisible = true;
	m_sprite.SetAnimation(kAnimRunning, -1, true);
}

void CWheel::InActivate()
{
	if (CLinePhysics* lines = Game::GetCurLinePhysics())
		lines->RemoveActor(this);
	if (m_bIsHanded)
		SendDropNotify();
	CPlaceholderActor::InActivate();
}

void CWheel::Reset()
{
	CPlaceholderActor::Reset();
	m_Pool.CleanMsgPool();
	m_bDropping = false;
}

bool CWheel::IsCanHang()
{
	return !m_bIsHanded && !m_Pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, kHeroTakes);
}

CState* CWheel::IsHeroCanHang(CStateMachine* machine)
{
	CWorm* hero = CWorm::CastPointer(machine);
	if (hero->IsBare() || !(hero->GetV().Y > 0.01f))
		return nullptr;
	const RQ_MESSAGE_PACK* msg = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, kInReach);
	auto* wheel = msg ? static_cast<CWheel*>(msg->pSender) : nullptr;
	return wheel && wheel->IsCanHang() ? CWormStateHang::GetSingletonPtr() : nullptr;
}

void CWheel::SetIsHanded(bool handed, const CActor* actor)
{
	m_bIsHanded = handed;
	if (IEffectLevel* level = IEffectLevel::GetCurrent())
		for (int i = 0; i < level->GetMainPlayerCount() && i < 32; ++i)
			if (static_cast<const CActor*>(level->GetMainPlayer(i)) == actor)
				m_nHandNotifyMask &= ~(1u << i);
}

void CWheel::SendDropNotify()
{
	if (CActor* rider = m_pLinkActor)
	{
		RQ_MESSAGE_PACK pack;
		pack.nTag = RQ_MESSAGE_TAG_WHEEL;
		pack.nKind = kDrop;
		pack.pSender = this;
		rider->ReceiveMsg(pack);
		SetIsHanded(false, rider);
	}
	m_pLinkActor = nullptr;
}

zov::core::rect<float> CWheel::HandBox(const zov::core::vector2df& v)
{
	const Params& p = s_params;
	const float cx = std::fabs(v.X) * p.handCoefficientV, cy = std::fabs(v.Y) * p.handCoefficientV;
	return {std::min(-cx, p.handX1), std::min(-cy, p.handY1), std::max(cx, p.handX2), std::max(cy, p.handY2)};
}

void CWheel::CheckAndSendHandNotify()
{
	if (m_bIsHanded)
		return;
	IEffectLevel* level = IEffectLevel::GetCurrent();
	if (!level)
		return;
	for (int n = 0; n < level->GetMainPlayerCount() && n < 32; ++n)
	{
		CWorm* hero = level->GetMainPlayer(n);
		if (!hero)
			continue;
		const zov::core::rect<float> box = HandBox(hero->GetV());
		const zov::core::vector2df hand = hero->GetKeyPoint(kHandLineType);
		const bool inside =
		    m_fPosX + box.UpperLeftCorner.X <= hand.X && hand.X <= m_fPosX + box.LowerRightCorner.X &&
		    m_fPosY + box.UpperLeftCorner.Y <= hand.Y && hand.Y <= m_fPosY + box.LowerRightCorner.Y;
		const std::uint32_t bit = 1u << n;
		if (!inside)
			m_nHandNotifyMask |= bit;
		else if (m_nHandNotifyMask & bit)
		{
			RQ_MESSAGE_PACK pack;
			pack.nTag = RQ_MESSAGE_TAG_WHEEL;
			pack.nKind = kInReach;
			pack.pSender = this;
			hero->ReceiveMsg(pack);
		}
	}
}

void CWheel::Move(float distance, float speed)
{
	m_sprite.m_bAnimating = true;
	CLinePhysics* lines = Game::GetCurLinePhysics();
	zov::core::vector2df pos, dir;
	if (lines && lines->GetPosition(pos, dir, this, distance, true, nullptr))
	{
		SetPosition(pos.X, pos.Y, m_fPosZ);
		m_V = dir * speed;
		return;
	}
	const zov::core::vector2df lineDir =
	    lines ? lines->GetCurLineDirection(this) : zov::core::vector2df(1.f, 0.f);
	m_V = lineDir * speed;
	UpdatePosition(m_fFrameMs);
}

void CWheel::MoveOnLine(const RQ_MESSAGE_PACK& line, const RQ_MESSAGE_PACK* hero, float dt)
{
	if (line.nKind != kLineAuto && line.nKind != kLineManual)
		return;
	SetPosition(m_fPosX, m_fPosY + float(line.nParam1), m_fPosZ);
	const Params& p = s_params;
	if (line.nKind == kLineAuto)
	{
		if (CLinePhysics* lines = Game::GetCurLinePhysics())
			m_bFace2Right = lines->GetCurLineDirection(this).X >= 0.f;
		const float s = m_fSpeed;
		float s0 = s, a = 0.f;
		bool stop = false;
		if (m_bIsHanded)
		{
			s0 = std::max(s, p.autoSpeedMin);
			a = p.autoAccelerate;
			stop = double(s0) <= 0.1;
		}
		else
		{
			stop = double(s) <= 0.1;
			a = p.autoDecelerate;
		}
		if (stop)
		{
			m_sprite.m_bAnimating = false;
			m_V = {};
			m_fSpeed = m_bIsHanded ? s0 : s;
			return;
		}
		const float s1 = std::clamp(s0 + a * dt, p.autoSpeedMin, p.autoSpeedMax);
		Move((s0 + s1) / 2.f * dt, s1);
		m_fSpeed = s1;
		return;
	}
	float s1 = 0.f, distance = 0.f;
	if (hero && (hero->nKind == kHeroPushLeft || hero->nKind == kHeroPushRight))
	{
		const bool right = hero->nKind == kHeroPushRight;
		s1 = right ? p.speedX : -p.speedX;
		m_bFace2Right = right;
		distance = s1 * dt;
	}
	else
	{
		float s = m_fSpeed, a = 0.f;
		if (double(s) < -0.1)
			a = p.accelerate;
		else if (double(s) > 0.1)
			a = -p.accelerate;
		else
			s = 0.f;
		s1 = s + a * dt;
		// Slowing never passes through zero.
		if (s1 * a >= 0.f)
			s1 = 0.f;
		distance = (s1 + m_fSpeed) / 2.f * dt;
	}
	if (std::fabs(double(s1)) > 0.1)
		Move(distance, s1);
	else
	{
		m_sprite.m_bAnimating = false;
		m_V = {};
	}
	m_fSpeed = s1;
}

void CWheel::Drop()
{
	if (m_bIsHanded)
		SendDropNotify();
	m_sprite.m_bAnimating = true;
	m_bDropping = true;
	m_sprite.SetAnimation(kAnimDropping, -1, true);
	m_A = {0.f, s_params.g};
}

void CWheel::Update(float ms)
{
	m_fFrameMs = ms;
	CPlaceholderActor::Update(ms);
	if (m_bDropping)
		UpdatePosition(ms);
	else
	{
		const RQ_MESSAGE_PACK* line = m_Pool.GetMsg(0, RQ_MESSAGE_TAG_LINE, -1);
		if (line && line->nKind == kLineLeft)
			Drop();
		else
		{
			const RQ_MESSAGE_PACK* hero = m_Pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, -1);
			if (hero && hero->nKind == kHeroTakes)
			{
				m_pLinkActor = static_cast<CActor*>(hero->pSender);
				SetIsHanded(true, m_pLinkActor);
			}
			else if (hero && hero->nKind == kHeroLetsGo && hero->pSender == m_pLinkActor)
			{
				SetIsHanded(false, m_pLinkActor);
				m_pLinkActor = nullptr;
			}
			CheckAndSendHandNotify();
			if (line)
				MoveOnLine(*line, hero, ms / 1000.f);
		}
	}
	m_Pool.CleanMsgPool();
}
