/*
 * Carries heroes through the water on a limited air supply: it seats them, turns their keys into
 * thrust, refills at valves and takes the camera along. The submarine's states call these steps.
 * The rider in slot 0 steers, and m_pValve is set from docking until the charge is done, during
 * which Steer gives no thrust. Messages from valves and exits wait in a pool that lives until the
 * end of the update, so they must be read within it.
 */
#include "AI/Underwater/CSubmarine.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CSubmarineStates.h"
#include "AI/Underwater/CValve.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Common/Input/KeySnapshot.h"
#include "Game/Camera/Camera.h"
#include "Game/HudFormat.h"
#include "Game/Physics/Box2DAdapter.h"
#include "core/quaternion.h"
#include "core/zovMath.h"
#include "generated/LvUnderwaterSubmarineAnim.h"
#include "generated/LvUnderwaterSubmarineJetAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr const char* kJetBank = "data/2d/lv_underwater/submarine_jet.celpack";
constexpr int kThrustKeys = GAME_KEY_JUMP | GAME_KEY_WHIP | GAME_KEY_SHOOT;
// The camera's target rides this far above the hull, ahead of its speed.
constexpr float kCameraLead = 0.05f;
constexpr float kCameraRaise = -70.f;

zov::core::vector2df DirectionOf(const zov::core::vector2df& v)
{
	// A zero vector gives zero instead of a division by zero, so a resting hull has no drag
	// direction.
	const float len = CSubmarine::Length(v);
	return len > 0.f ? zov::core::vector2df(v.X / len, v.Y / len) : zov::core::vector2df(0.f, 0.f);
}

// The jet's next animation at the end of the one it shows.
int NextJetAnim(int shown, bool flame)
{
	namespace A = LvUnderwaterSubmarineJetAnim;
	// With thrust held the jets go from off through ignition to burning and stay there. Once it is
	// let go, ignition still passes through burning and going_out before off, so a short tap shows
	// a whole flame.
	if (flame)
		switch (shown)
		{
		case A::off:
		case A::going_out:
			return A::ignition;
		case A::ignition:
		case A::burning:
			return A::burning;
		default:
			return A::off;
		}
	switch (shown)
	{
	case A::ignition:
		return A::burning;
	case A::burning:
		return A::going_out;
	default:
		return A::off;
	}
}
} // namespace

CSubmarine::CSubmarine()
{
	m_Type = RQ_MESSAGE_TAG_SUBMARINE;
	m_nMaxHP = MAX_HP;
	SetHP(MAX_HP);
	SetFace2(true);
	RefreshLua();
	// Must follow RefreshLua, which loads startTicker.
	m_fAirMs = m_Tuning.startTicker;
}

CSubmarine::~CSubmarine()
{
	// Named with its class because a virtual call in a destructor would not reach a derived class
	// anyway.
	CSubmarine::Release();
}

void CSubmarine::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CSubmarine::Release()
{
	m_pEngineLeft.reset();
	m_pEngineRight.reset();
	m_pool.CleanMsgPool();
	return true;
}

bool CSubmarine::LoadRes()
{
	if (!CLevelActor::LoadRes() || !LoadEngine())
		return false;
	// LoadEngine has created both jets by now, so they need no null test here, unlike in Reset.
	for (AnimObject2D* jet : {m_pEngineLeft.get(), m_pEngineRight.get()})
		jet->m_bAnimating = jet->m_bVisible = true;
	ResetEngine(true);
	return true;
}

bool CSubmarine::LoadEngine()
{
	if (!m_pEngineLeft)
		m_pEngineLeft = std::make_unique<AnimObject2D>();
	if (!m_pEngineRight)
		m_pEngineRight = std::make_unique<AnimObject2D>();
	return m_pEngineLeft->Load(kJetBank) && m_pEngineRight->Load(kJetBank);
}

void CSubmarine::Reset()
{
	CLevelActor::Reset();
	m_bTaken = false;
	ResetTargetWorm();
	m_pValve = nullptr;
	for (AnimObject2D* jet : {m_pEngineLeft.get(), m_pEngineRight.get()})
		if (jet)
			jet->m_bAnimating = jet->m_bVisible = true;
	ResetEngine(true);
	SetFace2(true);
	m_fAirMs = m_Tuning.startTicker;
}

void CSubmarine::Activate()
{
	CLevelActor::Activate();
	SetA(0.f, 0.f);
	SetV(0.f, 0.f);
	ResetTargetWorm();
	// Puts the jets out but keeps their angle; only Reset and LoadRes turn them upright.
	ResetEngine(false);
	m_bubbles.Restart();
	ChangeState(CSubmarineInit::GetSingletonPtr());
}

bool CSubmarine::CheckInActivate(float cx, float cy)
{
	// A manned or taken submarine stays active however far the camera is.
	if (m_riders[0] || m_bTaken)
		return false;
	return CLevelActor::CheckInActivate(cx, cy);
}

void CSubmarine::InitActorColBox()
{
	SetAnimation(LvUnderwaterSubmarineAnim::hull, 1, true);
	const zov::core::rect<int> box = GetActorColBox();
	// Created once and then reused when the box is set up again.
	if (!m_pShapeDef)
		m_pShapeDef = new b2CircleDef();
	// The mean of half the width and half the height: a box of 120 by 80 gives a radius of 50.
	m_pShapeDef->radius = static_cast<float>(box.getWidth() + box.getHeight()) / 4.f;
	const zov::core::vector2d<int> c = box.getCenter();
	m_pShapeDef->localPosition.Set(static_cast<float>(c.X), static_cast<float>(c.Y));
	m_pShapeDef->density = 1.f;
	m_pShapeDef->restitution = 0.5f;
	// As a sensor it reports contacts but is not pushed by Box2D, so any bounce has to come from
	// the code that handles the contact.
	m_pShapeDef->isSensor = true;
}

void CSubmarine::Update(float ms)
{
	CLevelActor::Update(ms);
	m_pool.CleanMsgPool();
	// Comes after the base update so that the jets are placed at the hull's new position.
	UpdateEngine(FrameMs());
}

void CSubmarine::Draw()
{
	CLevelActor::Draw();
	if (!m_bActive)
		return;
	for (AnimObject2D* jet : {m_pEngineLeft.get(), m_pEngineRight.get()})
		if (jet && jet->m_bVisible)
			jet->Draw();
}

void CSubmarine::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The cast also yields null when there is no state, and the contact is then ignored.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState))
		state->CheckCollision(this, other, point);
}

int CSubmarine::GetRemainingTimeInt() const
{
	return HudFormat::OxygenSeconds(GetRemainingTimeMs());
}

int CSubmarine::GetEngineAnim() const
{
	// Both jets are given the same clips, so the left one speaks for the pair; -1 means they are
	// not loaded yet.
	return m_pEngineLeft ? m_pEngineLeft->m_nAnim : -1;
}

const char* CSubmarine::StrikeSound(float delta, const CSubmarineTuning& tuning)
{
	const float min = tuning.collisionMinSpeedDifference;
	if (!(delta > min))
		return nullptr;
	// The ratio passes one half once delta exceeds speedMax. With a minimum of 100 and a maximum
	// of 500, a delta of 400 gives 0.375 and GLASS1, and 600 gives 0.625 and GLASS2.
	return (delta - min) / (2.f * (tuning.speedMax - min)) > 0.5f ? SoundId::GLASS2 : SoundId::GLASS1;
}

// ---- Riders -------------------------------------------------------------

int CSubmarine::SetTargetWorm(CWorm* hero, int slot)
{
	// A negative slot asks for the next free seat, and -1 comes back when the boat is full. A
	// given slot is used as it is and replaces its rider, so it must be below MAX_RIDERS.
	if (slot < 0)
	{
		slot = GetTargetWormCount();
		if (slot >= MAX_RIDERS)
			return -1;
	}
	m_riders[static_cast<std::size_t>(slot)] = hero;
	return slot;
}

int CSubmarine::GetTargetWormCount() const
{
	// Counting stops at the first empty seat, so riders must sit without gaps: an empty slot 0
	// gives 0 even with slot 1 taken.
	int n = 0;
	while (n < MAX_RIDERS && m_riders[static_cast<std::size_t>(n)])
		++n;
	return n;
}

bool CSubmarine::IsWormGetIn(const CActor* hero) const
{
	for (const CWorm* rider : m_riders)
		if (rider && rider == hero)
			return true;
	return false;
}

bool CSubmarine::IsAllWormGetIn() const
{
	const IActorLevel* level = Level();
	const int inGame = level ? level->GetMainPlayerCount() - level->GetMainPlayerGameOverCount() : 0;
	const int count = GetTargetWormCount();
	// Players whose game is over are not waited for: with two players and one of them out, a
	// single rider is enough. An empty boat is never complete.
	return count >= 1 && count >= inGame;
}

void CSubmarine::KeepBoardedRiders()
{
	// Closes the gaps while keeping the order, as GetTargetWormCount needs; if the pilot drops
	// out, the next rider moves up to slot 0 and steers.
	std::array<CWorm*, MAX_RIDERS> kept{};
	std::size_t n = 0;
	for (CWorm* rider : m_riders)
		if (rider && rider->m_pLinkActor == this)
			kept[n++] = rider;
	m_riders = kept;
}

void CSubmarine::SendMessageToAllWorms(int kind, int param)
{
	for (CWorm* rider : m_riders)
		if (rider)
		{
			RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_SUBMARINE, kind, param, 0, this};
			rider->ReceiveMsg(msg);
		}
}

void CSubmarine::ReleaseAllWorms(int param)
{
	SendMessageToAllWorms(CWormVehicle::kLeave, param);
	// The seats are emptied last, because the message is sent through them.
	ResetTargetWorm();
}

void CSubmarine::AdjustWormPosition()
{
	for (CWorm* rider : m_riders)
		if (rider)
		{
			const CWormTuning& cfg = rider->Tuning();
			rider->SetPosition(m_fPosX + cfg.submarineStandOffsetX, m_fPosY + cfg.submarineStandOffsetY, 0.f);
		}
}

std::optional<KeySnapshot> CSubmarine::RiderKeys() const
{
	// Slot 0 alone steers. The result is empty without a pilot or when he has no keys, which Steer
	// treats as nothing pressed.
	const KeySnapshot* keys = m_riders[0] ? m_riders[0]->Keys() : nullptr;
	return keys ? std::optional<KeySnapshot>(*keys) : std::nullopt;
}

// ---- Engines and bubbles --------------------------------------------------

void CSubmarine::SetEngineAngle(float degrees)
{
	// Wraps by a single turn, enough for small steps: -10 becomes 350 and 370 becomes 10.
	if (degrees < 0.f)
		degrees += 360.f;
	else if (degrees > 360.f)
		degrees -= 360.f;
	m_fEngineAngle = degrees;
}

void CSubmarine::ResetEngine(bool resetAngle)
{
	if (resetAngle)
		SetEngineAngle(0.f);
	m_bFlame = false;
	for (AnimObject2D* jet : {m_pEngineLeft.get(), m_pEngineRight.get()})
		if (jet)
			jet->SetAnimation(LvUnderwaterSubmarineJetAnim::off, -1, true);
}

void CSubmarine::UpdateEngine(float ms)
{
	if (!m_pEngineLeft || !m_pEngineRight)
		return;
	AnimObject2D& left = *m_pEngineLeft;
	AnimObject2D& right = *m_pEngineRight;
	left.m_fPosX = m_fPosX + m_Tuning.engineLeftXOffset;
	right.m_fPosX = m_fPosX + m_Tuning.engineRightXOffset;
	left.m_fPosY = right.m_fPosY = m_fPosY;
	left.m_fPosZ = right.m_fPosZ = 0.f;
	zov::core::quaternion q;
	// The full turn added keeps the angle from going negative without changing the rotation: 90
	// degrees becomes -1.57 + 6.28 = 4.71.
	q.fromAngleAxis(m_fEngineAngle * -zov::core::DEGTORAD + 2.f * std::numbers::pi_v<float>,
	                {0.f, 0.f, -1.f});
	TurnAboutItsPlace(left, q);
	TurnAboutItsPlace(right, q);
	// A flame lit while the jets are off starts at once; otherwise the jets
	// change at the end of what they show.
	const bool ignite = m_bFlame && left.m_nAnim == LvUnderwaterSubmarineJetAnim::off;
	if (ignite || left.HasEnded())
	{
		const int next =
		    ignite ? LvUnderwaterSubmarineJetAnim::ignition : NextJetAnim(left.m_nAnim, m_bFlame);
		// Read before the clip changes and handed to the next one, so chained clips carry their
		// time on; a fresh ignition starts without it.
		const float time = left.m_fAnimTime;
		for (AnimObject2D* jet : {&left, &right})
		{
			jet->SetAnimation(next, 1, false);
			if (!ignite)
				jet->SetAnimationTime(time);
		}
	}
	left.Update(ms);
	right.Update(ms);
}

void CSubmarine::UpdateBubbleEffect(float ms)
{
	if (!m_bubbles.Due(ms))
		return;
	const zov::core::vector2d<int> c = GetAttackBoxInWorld().getCenter();
	m_bubbles.Play(Level(), static_cast<float>(c.X), static_cast<float>(c.Y));
	if (m_riders[0])
		m_bubbles.Play(Level(), m_fPosX + m_Tuning.wormBubbleOffsetX, m_fPosY + m_Tuning.wormBubbleOffsetY);
}

void CSubmarine::ShowDamage()
{
	// The hull clip serves as a damage gauge: with 3 of 4 hit points left it stands at a quarter
	// of its length.
	SetAnimationTime(GetCurrentAnimationTotalTime() * static_cast<float>(GetMaxHP() - GetHP()) /
	                 static_cast<float>(GetMaxHP()));
}

// ---- Voyage -------------------------------------------------------------

void CSubmarine::StartVoyage()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	if (Camera* camera = level->GetLevelCamera())
		camera->m_sightOffsetX = 0.f;
	level->ShowOxygenTime(this, true);
	if (IPhonePad* pad = level->GetPad())
		pad->SetButtonMode(BUTTON_MODE_RIDE_B);
}

void CSubmarine::EndVoyage(bool released)
{
	IActorLevel* level = Level();
	Camera* camera = level ? level->GetLevelCamera() : nullptr;
	// Without a release the riders keep their seats and the camera its offsets; the flame, air
	// display and buttons are reset either way.
	if (released)
	{
		ReleaseAllWorms(0);
		if (camera)
		{
			camera->ResetTargetOffsetX();
			camera->ResetTargetOffsetY();
			camera->ResetSightOffsetX();
		}
	}
	m_bFlame = false;
	if (!level)
		return;
	level->ShowOxygenTime(this, false);
	if (IPhonePad* pad = level->GetPad())
		pad->SetButtonMode(BUTTON_MODE_NORMAL);
}

void CSubmarine::TryDock()
{
	// Already docked, so further offers are ignored until Charge clears the valve.
	if (m_pValve)
		return;
	const RQ_MESSAGE_PACK* offer = m_pool.GetMsg(0, RQ_MESSAGE_TAG_VALVE, CValve::kOffer);
	// The sender is checked to be a valve before it is kept, which is what lets Charge use a plain
	// static_cast.
	auto* valve = offer ? dynamic_cast<CValve*>(static_cast<CActor*>(offer->pSender)) : nullptr;
	if (!valve || !valve->IsAvailable())
		return;
	m_pValve = valve;
	RQ_MESSAGE_PACK dock{RQ_MESSAGE_TAG_SUBMARINE, kDock, 0, 0, this};
	valve->ReceiveMsg(dock);
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	const zov::core::vector2df point = valve->GetChargePoint();
	const zov::core::vector2d<int> c = GetAttackBox().getCenter();
	// Places the hull so that the centre of its attack box meets the charge point: a point at 500
	// and a centre 20 to the right of the origin give 480.
	SetPosition(point.X - static_cast<float>(c.X), point.Y - static_cast<float>(c.Y), 0.f);
}

bool CSubmarine::Charge(float ms)
{
	auto* valve = static_cast<CValve*>(m_pValve);
	if (!valve)
		return false;
	// With a multiplier of 10, a frame of 16 ms adds 160 ms of air.
	m_fAirMs += ms * m_Tuning.chargeMultiplier;
	// The valve's count is in seconds: 30 fills up to 30000 ms. A count below 1 means the valve
	// sets no limit of its own and maxTicker applies.
	float limit = static_cast<float>(valve->GetMaxChargeCount()) * 1000.f;
	if (limit < 1000.f)
		limit = m_Tuning.maxTicker;
	if (limit <= m_fAirMs)
	{
		m_fAirMs = limit;
		RQ_MESSAGE_PACK done{RQ_MESSAGE_TAG_SUBMARINE, kChargeDone, 0, 0, this};
		valve->ReceiveMsg(done);
		// Undocks before the push away, so that Steer gives thrust again. This last frame still
		// returns true.
		m_pValve = nullptr;
		SetV(m_Tuning.chargeEndSpeedX, 0.f);
	}
	return true;
}

void CSubmarine::KeepOnScreen()
{
	IActorLevel* level = Level();
	Camera* camera = level ? level->GetLevelCamera() : nullptr;
	if (!camera || camera->GetCameraMode() == Camera::MODE_FREE)
		return;
	const zov::core::rect<int> b = GetActorColBox();
	const zov::core::rect<float> c = camera->GetCameraRect();
	float x = m_fPosX, y = m_fPosY;
	zov::core::vector2df v = m_V;
	if (x + static_cast<float>(b.UpperLeftCorner.X) < c.UpperLeftCorner.X)
	{
		// Moves the hull in by just the overshoot: with the screen edge at 100, a box reaching 40
		// to the left and x at 120, the hull's edge is at 80 and x becomes 140.
		x += c.UpperLeftCorner.X - (x + static_cast<float>(b.UpperLeftCorner.X));
		// Sets the sign instead of flipping it, so a hull already heading inwards is not sent out
		// again.
		v.X = std::fabs(v.X);
	}
	else if (x + static_cast<float>(b.LowerRightCorner.X) > c.LowerRightCorner.X)
	{
		x -= x + static_cast<float>(b.LowerRightCorner.X) - c.LowerRightCorner.X;
		v.X = -std::fabs(v.X);
	}
	if (y + static_cast<float>(b.UpperLeftCorner.Y) < c.UpperLeftCorner.Y)
	{
		y += c.UpperLeftCorner.Y - (y + static_cast<float>(b.UpperLeftCorner.Y));
		v.Y = std::fabs(v.Y);
	}
	else if (y + static_cast<float>(b.LowerRightCorner.Y) > c.LowerRightCorner.Y)
	{
		y -= y + static_cast<float>(b.LowerRightCorner.Y) - c.LowerRightCorner.Y;
		v.Y = -std::fabs(v.Y);
	}
	SetPosition(x, y, 0.f);
	SetV(v);
}

CSubmarine::Course CSubmarine::Steer(float ms, float startAngle)
{
	const std::optional<KeySnapshot> keys = RiderKeys();
	// The turning rate is in degrees per second: 90 over 16 ms gives 1.44 degrees. Left wins when
	// both keys are down.
	const float turn = ms * m_Tuning.engineAngleInc / 1000.f;
	if (keys && keys->IsKeyDown(GAME_KEY_LEFT))
		SetEngineAngle(startAngle - turn);
	else if (keys && keys->IsKeyDown(GAME_KEY_RIGHT))
		SetEngineAngle(startAngle + turn);
	const zov::core::vector2df u = DirectionOf(m_V);
	if (keys && keys->IsKeyDown(kThrustKeys))
	{
		m_bFlame = true;
		// At a valve the jets may burn and turn, but the hull is not accelerated.
		if (m_pValve)
			return Course::Hold;
		const float a = m_fEngineAngle * zov::core::DEGTORAD;
		// Angle 0 points up, where y is negative: 0 gives (0, -1) and 90 gives (1, 0).
		const zov::core::vector2df d(std::sin(a), -std::cos(a));
		// The water's drag acts against the present motion, not against the thrust, so it also
		// slows sideways drift after a turn.
		SetA(d * m_Tuning.engineAcc - u * m_Tuning.waterAcc);
		return Course::Move;
	}
	if (m_pValve)
	{
		m_bFlame = false;
		return Course::Hold;
	}
	const float speed = CSubmarine::Length(m_V);
	if (speed == 0.f)
		return Course::Still;
	m_bFlame = false;
	// Stops the hull once this frame's drag would outdo its speed, since it would otherwise start
	// moving backwards. With a drag of 100 and 16 ms the loss is 1.6, so a speed of 1 ends at
	// rest.
	if (CSubmarine::Length(u * (m_Tuning.waterAcc * ms / 1000.f)) > speed)
	{
		SetA(0.f, 0.f);
		SetV(0.f, 0.f);
		return Course::Hold;
	}
	SetA(-u * m_Tuning.waterAcc);
	return Course::Move;
}

void CSubmarine::FollowWithCrewAndCamera()
{
	AdjustWormPosition();
	if (Camera* camera = CameraOf(Level()))
	{
		// A velocity of (200, -100) gives offsets of 10 and -75, so the view runs ahead of the
		// motion.
		camera->m_targetOffsetX = m_V.X * kCameraLead;
		camera->m_targetOffsetY = m_V.Y * kCameraLead + kCameraRaise;
	}
}

float CSubmarine::Length(const zov::core::vector2df& v)
{
	return std::sqrt(v.X * v.X + v.Y * v.Y);
}

bool CSubmarine::HasReachedExit()
{
	// Holds only in the frame that handles the trigger's message, as Update then empties the pool.
	return m_pool.GetMsgCount(RQ_MESSAGE_TAG_TRIGGER_VEHICLE_EXIT) > 0;
}
