/*
 * Stands as a solid wall until the trigger sets m_bOpening, then falls while Update picks its
 * picture from the depth below m_fStartY. Past SINK_PX it is removed. The flag also governs sleep:
 * a falling door refuses it, and one put to sleep anyway is removed.
 */
#include "AI/Underwater/CBlueDoor.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "Game/LevelData/GroundKind.h"
#include "generated/LvUnderwaterBluedoorAnim.h"

#include <cmath>

CBlueDoor::CBlueDoor()
{
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
}

bool CBlueDoor::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_bPushRight = record.words[DOOR_DIRECTION] == 1;
	// Right and down-right, or down-left and left.
	m_ground = {nullptr, static_cast<std::uint16_t>(m_bPushRight ? 0x3 : 0x18), 0};
	return true;
}

void CBlueDoor::Reset()
{
	m_bOpening = false;
	CLevelActor::Reset();
}

void CBlueDoor::Activate()
{
	CLevelActor::Activate();
	// A start of 0 means not taken yet; later activations keep the first height, from which the
	// depth is measured.
	if (m_fStartY == 0.f)
		m_fStartY = m_fPosY;
	SetAnimation(LvUnderwaterBluedoorAnim::door, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CBlueDoor::InActivate()
{
	// Once it has started to drop it never comes back.
	if (m_bOpening)
		Remove();
	CLevelActor::InActivate();
}

bool CBlueDoor::CheckInActivate(float cx, float cy)
{
	// Removal is tested first, because m_bOpening is still set then and would keep the door awake.
	if (IsRemoved())
		return true;
	return !m_bOpening && CLevelActor::CheckInActivate(cx, cy);
}

void CBlueDoor::Update(float ms)
{
	CLevelActor::Update(ms);
	if (!m_bOpening || IsRemoved())
		return;
	const float sunk = m_fPosY - m_fStartY;
	if (sunk > SINK_PX)
	{
		Remove();
		SetHP(0);
		SetA(0.f, 0.f);
	}
	else
		SetA(0.f, FALL_G);
	// Only what is still above the floor shows.
	const int frame = static_cast<int>(std::ceil(sunk / SINK_STEP_PX));
	// A depth of 10 px gives 2.5 steps, so frame 3. The 73 frames cover 292 px; deeper than that
	// the door is hidden but falls on until its removal at 500.
	if (frame > SINK_FRAMES)
		m_bVisible = false;
	else if (frame > 0)
		SetCurrentFrameID(frame);
}

void CBlueDoor::CreatePhysics(b2World* world)
{
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	const zov::core::rect<int> box = GetActorColBox();
	const float l = static_cast<float>(box.UpperLeftCorner.X), t = static_cast<float>(box.UpperLeftCorner.Y);
	const float r = static_cast<float>(box.LowerRightCorner.X),
	            b = static_cast<float>(box.LowerRightCorner.Y);
	// The wall is given m_ground, whose push mask InitFromRecord fills from the record.
	m_pShape = body.Add({{l, t}, {r, t}, {r, b}, {l, b}}, GroundKind::Solid, &m_ground);
	// Not his: the physics step leaves the wall where it was made.
	body.FinishInPlace();
}
