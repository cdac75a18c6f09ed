/*
 * Runs the pulley's body: its tuning, its tie to the line ground, its wake and sleep ranges and
 * the notices to heroes whose hands are near. Received packs gather in m_Pool, where the states
 * read them, and Update empties it at the end. m_bIsHanded, m_pLinkActor and the notify mask
 * together tell who holds the pulley and who may be told of it.
 */
#include "AI/Common/CWheel.h"

#include "AI/Common/CWheelStates.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"
#include "Game/Physics/LinePhysics.h"
#include "core/zovAssert.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr const char* kWheelTable = "wheel_params";
constexpr int kHandLineType = LineType::Slope;
// The pulley wakes late and sleeps late: only near the view's own edges.
const zov::core::rect<float> kActivateMods(-10.f, -10.f, 10.f, 10.f);
// Wider than the wake margins on every side, so a pulley at the view's edge does not flip between
// awake and asleep.
const zov::core::rect<float> kInActivateMods(-60.f, -60.f, 60.f, 60.f);
} // namespace

CWheel::CWheel()
{
	m_Type = RQ_MESSAGE_TAG_WHEEL;
	CWheel::Init();
}

CWheel::~CWheel()
{
	if (IActorLevel* level = Level())
		if (CLinePhysics* lines = level->GetLinePhysics())
			lines->RemoveActor(this);
}

bool CWheel::Init()
{
	CActor::Init();
	RefreshLua();
	m_nAutoAimingMask = 0;
	m_Pool.CleanMsgPool();
	return true;
}

void CWheel::RefreshLua()
{
	// No script: the tuning stays as it is.
	if (!L)
		return;
	// Works on a copy, so m_Tuning changes only once the speed bounds are in order.
	CWheelTuning p = m_Tuning;
	// The table has no start values: a missing key is named and reads as 0.
	for (const char* key : p.ReadFromScript())
		LogError("%s: no %s; it reads as 0", kWheelTable, key);
	// A missing key reads as 0; the bounds stay ordered.
	if (p.autoSpeedMax < p.autoSpeedMin)
	{
		LogError("%s: WHEEL_AUTO_SPEED_MAX %g below WHEEL_AUTO_SPEED_MIN %g: both %g", kWheelTable,
		         double(p.autoSpeedMax), double(p.autoSpeedMin), double(p.autoSpeedMin));
		// With the maximum missing and a minimum of 300, both become 300. The wait state passes
		// them to std::clamp, which is undefined when the low bound exceeds the high one.
		p.autoSpeedMax = p.autoSpeedMin;
	}
	m_Tuning = p;
}

zov::core::vector2df CWheel::GetKeyPoint(int)
{
	// With a positive offset the line holds the pulley at a point above its position, as y grows
	// downward. ConvertKeyPoint2ActorPoint is the inverse, so the two must change together.
	return {m_fPosX, m_fPosY - m_Tuning.keyPointOffset};
}

zov::core::vector2df CWheel::ConvertKeyPoint2ActorPoint(int, const zov::core::vector2df& point)
{
	return {point.X, point.Y + m_Tuning.keyPointOffset};
}

void CWheel::Activate()
{
	CLevelActor::Activate();
	m_bIsHanded = false;
	m_nHandNotifyMask = 0xFFFFFFFFu;
	m_fSpeed = 0.f;
	m_V = m_A = {};
	m_pLinkActor = nullptr;
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
	{
		lines->AddActor(this, true, true);
		m_bLineEnabled = true;
		lines->LockActorToLine(this, nullptr);
	}
	m_bAnimating = false;
	m_bVisible = true;
	ChangeState(CWheelStateInit::GetSingletonPtr());
}

void CWheel::InActivate()
{
	if (CLinePhysics* lines = LinePhysicsOf(Level()))
		lines->RemoveActor(this);
	// Leaving the wait state lets a rider go.
	CLevelActor::InActivate();
}

bool CWheel::CheckActivate(float cx, float cy)
{
	return CheckActivateWith(cx, cy, kActivateMods);
}

bool CWheel::CheckInActivate(float cx, float cy)
{
	return CheckInActivateWith(cx, cy, kInActivateMods);
}

void CWheel::Update(float ms)
{
	// Packs received since the last update must still be in the pool while the base update runs,
	// so it is emptied only afterwards.
	CLevelActor::Update(ms);
	m_Pool.CleanMsgPool();
}

bool CWheel::IsCanHang()
{
	// The pool test covers the gap between a hero's pack arriving and the wait state setting
	// m_bIsHanded, so a second hero is refused in that time.
	return !m_bIsHanded && !m_Pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, kHeroTakes);
}

void CWheel::SetIsHanded(bool handed, const CActor* actor)
{
	m_bIsHanded = handed;
	if (IActorLevel* level = Level())
		for (int i = 0; i < level->GetMainPlayerCount() && i < 32; ++i)
			if (static_cast<const CActor*>(level->GetMainWorm(i)) == actor)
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

zov::core::rect<float> CWheel::HandBox(const zov::core::vector2df& v) const
{
	const CWheelTuning& p = m_Tuning;
	// Speed widens the box on both sides of each axis but never pulls in a tuned edge. With a
	// coefficient of 0.1 and v.X of 600, cx is 60: handX1 of -40 gives way to -60, while handX2 of
	// 80 stays.
	const float cx = std::fabs(v.X) * p.handCoefficientV, cy = std::fabs(v.Y) * p.handCoefficientV;
	return {std::min(-cx, p.handX1), std::min(-cy, p.handY1), std::max(cx, p.handX2), std::max(cy, p.handY2)};
}

void CWheel::CheckAndSendHandNotify()
{
	// While the pulley is held no bit is set again, so the rider's bit stays clear until he has
	// let go and his hand is seen outside the box.
	if (m_bIsHanded)
		return;
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int n = 0; n < level->GetMainPlayerCount() && n < 32; ++n)
	{
		CWorm* hero = level->GetMainWorm(n);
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
			// Sending leaves the bit set: a hero in reach is told on each pass until SetIsHanded
			// clears his bit.
			RQ_MESSAGE_PACK pack;
			pack.nTag = RQ_MESSAGE_TAG_WHEEL;
			pack.nKind = kInReach;
			pack.pSender = this;
			hero->ReceiveMsg(pack);
		}
	}
}
