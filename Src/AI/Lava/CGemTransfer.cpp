/*
 * Sets up a carrier from its level record and answers what its states ask: who stands on it, how
 * far it may travel and which trigger lies over it. InitFromRecord fixes the kind and the travel,
 * and Activate enters the init state. From then on the states set the speeds, and Update turns
 * them into the step that GetFrameDisplacement hands to a rider. The elevator flag is shared by
 * all gems.
 */
#include "AI/Lava/CGemTransfer.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CGemTransferStates.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Common/ErrorLog.h"

#include <cmath>
#include <cstdlib>

namespace
{
// The hero's box is tested this far below where he stands.
constexpr int kFeetBelow = 20;
constexpr int kTopStrip = 20;
} // namespace

CGemTransfer::CGemTransfer()
{
	CGemTransfer::Init();
}

bool CGemTransfer::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	m_rollSpeed = m_tuning.rollSpeed;
	return true;
}

void CGemTransfer::RefreshLua()
{
	m_tuning.ReadFromScript();
}

bool CGemTransfer::InitFromRecord(const ActorRecord& record)
{
	// Read as unsigned, a negative word becomes a huge number, so one comparison turns both -1 and
	// 5 into PAD.
	const auto kind = static_cast<unsigned>(record.words[WORD_TYPE]);
	m_kind = kind <= PLATFORM ? static_cast<int>(kind) : PAD;
	// With a roll speed of 0 a lift does not carry its riders sideways.
	m_rollSpeed = m_kind == LIFT ? 0.f : m_tuning.rollSpeed;
	if (!CLevelActor::InitFromRecord(record))
		return false;
	const int y = record.words[ActorRecord::POSY];
	const int range = record.words[WORD_RANGE];
	// Y grows downward, so the top is the smaller number. At y 1000 with range 300, a lift or
	// elevator travels 700 to 1000 and a platform 1000 to 1300; a pad ignores the range and dips
	// to 1200. A placed pad gets its real limits in Activate.
	switch (m_kind)
	{
	case PAD:
		m_top = y;
		m_bottom = y + PAD_DIP;
		break;
	case PLATFORM:
		m_top = y;
		m_bottom = y + range;
		break;
	default:
		m_top = y - range;
		m_bottom = y;
		break;
	}
	return true;
}

CTriggerTransfer* CGemTransfer::GetAttachTrigger()
{
	// A found trigger is kept for good; as long as none is found, each call searches again.
	if (m_trigger)
		return m_trigger;
	const IActorLevel* level = Level();
	if (!level)
		return nullptr;
	const int halfWidth = GetActorColBox().getWidth() / 2;
	for (CTrigger* t : level->GetTriggers())
	{
		auto* transfer = dynamic_cast<CTriggerTransfer*>(t);
		if (!transfer || t->GetTypeTag() != RQ_MESSAGE_TAG_TRIGGER_TRANSFER)
			continue;
		const float centre = static_cast<float>(t->GetBox().getCenter().X);
		// The distance is cut to whole pixels: a gem 120 px wide at x 500 takes a trigger centred
		// at 559 but not one at 560.
		if (std::abs(static_cast<int>(centre - m_fPosX)) < halfWidth)
			m_trigger = transfer;
	}
	return m_trigger;
}

void CGemTransfer::EnableAttachTrigger(bool on)
{
	CTriggerTransfer* trigger = GetAttachTrigger();
	if (!trigger)
	{
		LogError("gem carrier %d: no transfer trigger over it to switch", GetId());
		return;
	}
	trigger->SetTime(on ? m_tuning.rollDelayTime : -1);
	trigger->SetActive(on);
}

bool CGemTransfer::IsCollisionWithWorm(CWorm* hero, bool strict)
{
	// Standing by his contacts, or by the last physics step: before his own
	// update in the frame his contacts are not yet gathered.
	if (!hero || !(hero->IsCanStand() || hero->IsOnGround()) || hero->IsHanging())
		return false;
	zov::core::rect<int> feet = hero->GetActorColBoxInWorld();
	feet += zov::core::vector2d<int>(0, kFeetBelow);
	const zov::core::rect<int> gem = GetActorColBoxInWorld();
	if (strict && !feet.isRectCollided(gem))
		return false;
	const zov::core::vector2d<int> h = feet.getCenter(), g = gem.getCenter();
	// The height test asks that the lower edge of the shifted box lie above the gem's centre: for
	// a box 80 px high, its centre must be more than 40 px above the gem's. Without strict, a gap
	// between the two boxes does not matter.
	return std::abs(h.X - g.X) < gem.getWidth() / 2 && h.Y - g.Y < -feet.getHeight() / 2 &&
	       hero->GetV().Y >= 0.f;
}

int CGemTransfer::MarkStanding(int* live)
{
	const IActorLevel* level = Level();
	int on = 0, alive = 0;
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!hero || !level || !level->IsMainPlayerAlive(i))
			continue;
		++alive;
		if (IsCollisionWithWorm(hero, false))
		{
			hero->SetCarriedThisFrame();
			++on;
		}
	}
	if (live)
		*live = alive;
	return on;
}

void CGemTransfer::KeepInRange(bool bottomToo)
{
	if (bottomToo && m_fPosY > static_cast<float>(m_bottom))
		SetPosition(m_fPosX, static_cast<float>(m_bottom));
	if (m_fPosY < static_cast<float>(m_top))
	{
		SetPosition(m_fPosX, static_cast<float>(m_top));
		// A pad springs back under a constant upward acceleration. Clearing it here ends that, and
		// UpdateStandable accepts a new push only once it is near zero.
		SetA(0.f, 0.f);
	}
}

bool CGemTransfer::CheckActivate(const zov::core::rect<float>& view)
{
	// A pad with no trigger over it stays asleep, and a placed pad is not woken by the view at
	// all.
	if (m_kind == PLACED_PAD || (m_kind == PAD && !GetAttachTrigger()))
		return false;
	return CLevelActor::CheckActivate(view);
}

bool CGemTransfer::CheckInActivate(const zov::core::rect<float>& view)
{
	if (!m_bActive)
		return false;
	if (m_bFinished || IsRemoved())
		return true;
	const zov::core::vector2df c((view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2.f,
	                             (view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2.f);
	// The box is taken relative to the view's centre. Above and below, the limits stretch by half
	// the view's height, 360 px for a view of 720.
	zov::core::rect<int> box = GetActorColBox();
	box += zov::core::vector2d<int>(static_cast<int>(m_fPosX - c.X), static_cast<int>(m_fPosY - c.Y));
	const float halfHeight = view.getHeight() / 2.f;
	return static_cast<float>(box.LowerRightCorner.X) < ACTOR_DEFAULT_INACTIVATE_BOX_LEFT ||
	       static_cast<float>(box.UpperLeftCorner.X) > ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT ||
	       static_cast<float>(box.LowerRightCorner.Y) < ACTOR_DEFAULT_INACTIVATE_BOX_TOP - halfHeight ||
	       static_cast<float>(box.UpperLeftCorner.Y) > ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM + halfHeight;
}

void CGemTransfer::Activate()
{
	s_triggered = false;
	// Flag bit 0 turns it to the left, the way it rolls.
	m_bStartFace2Right = (m_Params[ActorRecord::FLAGS] & 1) == 0;
	CLevelActor::Activate();
	if (m_kind == PLACED_PAD)
	{
		// A placed pad dips from where it stands now, not from its record's height.
		m_top = static_cast<int>(m_fPosY);
		m_bottom = m_top + PAD_DIP;
	}
	m_timer = 0.f;
	ChangeState(CGemTransferInitState::GetSingletonPtr());
}

void CGemTransfer::CreatePhysics(b2World* world)
{
	if (!world)
		return;
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	const zov::core::rect<int> box = GetActorColBox();
	const int left = box.UpperLeftCorner.X, right = box.LowerRightCorner.X;
	const int w = right - left, e = (box.LowerRightCorner.Y - box.UpperLeftCorner.Y) / 12;
	int upper = box.UpperLeftCorner.Y - e, lower = box.LowerRightCorner.Y - e;
	if (m_kind == PLATFORM)
	{
		// A plain platform's surface sits a frame's fall lower.
		const int drop = 2 * ((GetFrameTime() * 500) / 1000);
		upper += drop;
		lower += drop;
	}
	// The surface is three quarters of the box wide, centred: from -80 to 80 it runs from -60 to
	// 60, and the lower edge, a third of that, from -20 to 20.
	const int x1 = left - w / 8 + w / 4, x2 = right - w / 8;
	const int ty = upper + (lower - upper) / 3, c = (x2 - x1) / 3;
	const auto p = [](int x, int y) { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
	m_ShapeProperties.owner = this;
	m_pShape = body.Add({p(x1, ty), p(x2, ty), p(x2 - c, lower), p(x1 + c, lower)}, GroundKind::Ground,
	                    &m_ShapeProperties);
	m_topProperties = m_ShapeProperties;
	body.Add({p(x1, ty - kTopStrip), p(x2, ty - kTopStrip), p(x2, ty - 1), p(x1, ty - 1)},
	         GroundMask::NotGround, &m_topProperties);
	body.Finish();
}

void CGemTransfer::Update(float ms)
{
	CLevelActor::Update(ms);
	// An idle pad at 480 px/s and a factor of 0.7 gives 5.376 px in 16 ms.
	m_rollStep = m_speedFactor * (ms * m_rollSpeed / 1000.f);
	if (!m_bFace2Right)
		m_rollStep = -m_rollStep;
	// The extra pixel points down: rising at 100 px/s for 16 ms gives -0.6 instead of -1.6, which
	// holds the rider against the surface.
	m_verticalStep = m_V.Y * ms / 1000.f + 1.f;
}
