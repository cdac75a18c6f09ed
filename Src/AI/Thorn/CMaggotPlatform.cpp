/*
 * Moves the chain's segments in and out of play while the hero rides them. Activate starts a
 * segment at its record place the first time; on a return it sets the segment behind the one it
 * follows and asks NextIsThorny for its kind. CheckActivate and CheckInActivate keep the flags
 * that tell these two ways apart. Running time and pattern counts lie in one shared Chain: the
 * head advances the time, and each segment takes its speed from it.
 */
#include "AI/Thorn/CMaggotPlatform.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Thorn/CMaggotPlatformStates.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Game/LevelData/GroundKind.h"
#include "generated/LvThronTentacleAnim.h"

// One static chain serves all segments and outlives them, so it has to be put back to its defaults
// between levels.
CMaggotPlatform::Chain& CMaggotPlatform::Shared()
{
	static Chain chain;
	return chain;
}

CMaggotPlatform::CMaggotPlatform()
{
	m_Type = RQ_MESSAGE_TAG_MAGGOT_PLATFORM;
	m_bAnimating = true;
	CMaggotPlatform::RefreshLua();
}

CMaggotPlatform::~CMaggotPlatform()
{
	CMaggotPlatform::Release();
}

void CMaggotPlatform::RefreshLua()
{
	m_tuning.ReadFromScript();
}

bool CMaggotPlatform::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	m_prevId = record.words[WORD_PREVIOUS];
	m_backId = record.words[WORD_BACK];
	m_nMaxHP = 1;
	SetHP(1);
	m_nAutoAimingMask = 0;
	m_blocked = true;
	m_thorny = false;
	Chain& c = Shared();
	// A headX of 0 stands for no head yet. Records starting at 900, 500 and 700 make the head 900,
	// then 500, and 700 changes nothing.
	if (c.headX == 0.f || c.headX > m_vStartPos.X)
	{
		c.headX = m_vStartPos.X;
		c.headId = GetId();
	}
	return true;
}

bool CMaggotPlatform::Release()
{
	// One segment's release clears the values for the whole chain, so the segments have to go
	// together. Without it a stale headX could keep the next level from finding its own head.
	Shared() = Chain{};
	return true;
}

void CMaggotPlatform::Reset()
{
	CLevelActor::Reset();
	SetHP(1);
	Chain& c = Shared();
	// Time and pattern start over, but the head stays, since the start places do not change.
	c.interval = 0;
	c.normalLeft = c.thornLeft = 0;
	m_seen = m_recycle = m_placed = m_thorny = false;
	m_blocked = true;
}

void CMaggotPlatform::Update(float ms)
{
	// Counted by the head alone; if each segment added its frame, a chain of ten would run through
	// the speed bands ten times too fast.
	if (IsHead())
		Shared().interval += unsigned(FrameMs());
	CLevelActor::Update(ms);
}

float CMaggotPlatform::Speed() const
{
	// With the default tuning the speed is -80 below 15000 ms, -120 below 30000 ms and -160 from
	// then on.
	const unsigned t = Shared().interval;
	if (t < unsigned(m_tuning.lowInterval))
		return -m_tuning.lowSpeed;
	if (t < unsigned(m_tuning.midInterval))
		return -m_tuning.midSpeed;
	return -m_tuning.highSpeed;
}

bool CMaggotPlatform::NextIsThorny()
{
	// Below lowInterval both runs stay 0, so each return is normal.
	const unsigned t = Shared().interval;
	int n = 0, k = 0;
	if (t >= unsigned(m_tuning.highInterval))
		n = m_tuning.highNormal, k = m_tuning.highThorn;
	else if (t >= unsigned(m_tuning.midInterval))
		n = m_tuning.midNormal, k = m_tuning.midThorn;
	else if (t >= unsigned(m_tuning.lowInterval))
		n = m_tuning.lowNormal, k = m_tuning.lowThorn;
	Chain& c = Shared();
	if (c.normalLeft > 0)
	{
		--c.normalLeft;
		return false;
	}
	// Both counts used up: this call loads the runs and is itself a normal one. With 3 normal and
	// 1 thorny, the first round is therefore four normal and one thorny.
	if (c.thornLeft == 0)
	{
		c.normalLeft = n;
		c.thornLeft = k;
		return false;
	}
	// The last thorny of a run loads the next round. With 2 and 2 the counts go (2,2), (1,2),
	// (0,2), (0,1) and back to (2,2): two normal, two thorny.
	c.normalLeft = c.thornLeft == 1 ? n : 0;
	c.thornLeft = c.thornLeft == 1 ? k : c.thornLeft - 1;
	return true;
}

bool CMaggotPlatform::FindNeighbours()
{
	if (IActorLevel* level = Level())
		for (CActor* a : level->GetAllActors())
		{
			if (a->m_Params[ActorRecord::CLASS_ID] != CLASS_ID)
				continue;
			// The class id was checked just above, which is what makes the static cast valid.
			auto* p = static_cast<CMaggotPlatform*>(a);
			if (p->GetId() == m_prevId)
				m_prev = p;
			if (p->GetId() == m_backId)
				m_back = p;
			if (m_prev && m_back)
				break;
		}
	if (m_prev && m_back)
		return true;
	LogError("maggot segment %d: no segment %d or %d of its chain; it stays still", GetId(), m_prevId,
	         m_backId);
	return false;
}

void CMaggotPlatform::Activate()
{
	m_bActive = true;
	m_bFace2Right = m_bStartFace2Right;
	SetCurrentFrameID(m_nStartFrameID);
	// CheckActivate turns a blocked segment away, and the class clears the flag nowhere else.
	m_blocked = false;
	m_bVisible = m_bAnimating = true;
	CleanAttackerInfo();
	if (!m_recycle && (!m_prev || !m_back) && !FindNeighbours())
	{
		// Left out of play: the level puts it back to sleep.
		m_blocked = true;
		ChangeState(nullptr);
		SetV(0.f, 0.f);
		SetA(0.f, 0.f);
		return;
	}
	ChangeState(CMaggotPlatformMove::GetSingletonPtr());
	if (m_recycle)
	{
		// m_placed lets one return move the segment and advance the pattern just once, even if
		// Activate runs again. With the one it follows at 500 and a gap of 192 it comes back at
		// 692.
		if (!m_placed && m_prev)
		{
			m_placed = true;
			m_thorny = NextIsThorny();
			SetPosition(m_prev->GetX() + m_tuning.distanceX, m_fPosY, 0.f);
		}
	}
	else
	{
		SetPosition(m_vStartPos.X, m_vStartPos.Y, 0.f);
		SetV(-m_tuning.lowSpeed, 0.f);
		// The head alone starts with an upward pull; the move state hands the wave on from there.
		SetA(0.f, GetId() == Shared().headId ? -m_tuning.accelerateY : 0.f);
		ActivateCameraLock();
	}
	// Comes after NextIsThorny, as the look depends on the kind just chosen.
	SetAnimation(m_thorny ? LvThronTentacleAnim::segment_thorny : LvThronTentacleAnim::segment, -1, true);
	m_nFlags = m_bFace2Right ? 1 : 0;
}

void CMaggotPlatform::InActivate()
{
	// Its state and look stay: it comes back as it left.
	m_bActive = false;
	m_bVisible = m_bAnimating = true;
}

bool CMaggotPlatform::CheckActivate(const zov::core::rect<float>& view)
{
	const bool removed = m_blocked || IsRemoved();
	if (m_bActive)
	{
		if (removed)
			DestroyCameraLock();
		else
			m_seen = true;
		return false;
	}
	if (removed)
	{
		DestroyCameraLock();
		return false;
	}
	const zov::core::vector2df c = view.getCenter();
	if (CActor::CheckActivate(c.X, c.Y))
		m_seen = true;
	// Once seen it comes back wherever it is in x, within the view's band.
	if (!InViewBand(view))
		m_seen = false;
	return m_seen;
}

bool CMaggotPlatform::InViewBand(const zov::core::rect<float>& view)
{
	const zov::core::rect<int> box = GetActorColBox();
	// Takes the start height, not the present one, so the wave's rise and fall cannot carry a
	// segment in or out of the band.
	const int dy = int(m_vStartPos.Y);
	const float cy = view.getCenter().Y, half = view.getHeight() * 0.5f;
	return float(box.LowerRightCorner.Y + dy) > cy - half + ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP &&
	       float(box.UpperLeftCorner.Y + dy) < cy + half + ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM;
}

bool CMaggotPlatform::CheckInActivate(const zov::core::rect<float>& view)
{
	const zov::core::vector2df c = view.getCenter();
	bool out = m_bActive && (m_blocked || IsRemoved() || CActor::CheckInActivate(c.X, c.Y));
	// Out on the right within the band it would be let in again at once:
	// it stays on, crawling with the chain, its body kept.
	if (out && !m_blocked && !IsRemoved() && m_fPosX > c.X && InViewBand(view))
		out = false;
	// Going out after having been seen marks the next Activate as a return; a pass that keeps the
	// segment in clears m_placed, ready for that return.
	if (out)
		m_recycle = m_seen;
	else
		m_placed = false;
	return out;
}

void CMaggotPlatform::ActivateCameraLock()
{
	for (CTrigger* t : m_BandTriggers)
		if (t)
			t->SetActive(true);
}

// Switches the triggers off without deleting them, so ActivateCameraLock can turn them on again.
void CMaggotPlatform::DestroyCameraLock()
{
	for (CTrigger* t : m_BandTriggers)
		if (t)
			t->SetActive(false);
}

bool CMaggotPlatform::CheckOffScreen()
{
	IActorLevel* level = Level();
	if (!level)
		return false;
	const zov::core::vector2df c = level->GetCameraCenter();
	const zov::core::rect<int> b = GetActorColBox();
	// The collision box is relative to the segment, so adding its offset from the camera centre
	// gives the edges in the view's own terms.
	const float dx = float(int(m_fPosX - c.X)), dy = float(int(m_fPosY - c.Y));
	if (float(b.LowerRightCorner.X) + dx < ACTOR_DEFAULT_INACTIVATE_BOX_LEFT ||
	    float(b.UpperLeftCorner.X) + dx > ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT ||
	    float(b.LowerRightCorner.Y) + dy < ACTOR_DEFAULT_INACTIVATE_BOX_TOP ||
	    float(b.UpperLeftCorner.Y) + dy > ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM)
	{
		SetHP(0);
		m_blocked = true;
		m_bVisible = false;
		m_bAnimating = false;
		return true;
	}
	return false;
}

std::array<b2Vec2, 5> CMaggotPlatform::BodyCorners(const zov::core::rect<int>& box)
{
	const int L = box.UpperLeftCorner.X, T = box.UpperLeftCorner.Y, R = box.LowerRightCorner.X,
	          B = box.LowerRightCorner.Y;
	const int w = R - L;
	// For a box from (0,0) to (100,100), w is 100, y1 is 5 and h is 47. The corners are (50,5),
	// (200,5), (200,147), (-100,147) and (-100,52), so the body also reaches below the box.
	const int y1 = T + (B - T) / 20;
	const int h = (B - y1) / 2;
	return {{{float(L + w / 2), float(y1)},
	         {float(R + w), float(y1)},
	         {float(R + w), float(B + h)},
	         {float(L - w), float(B + h)},
	         {float(L - w), float(y1 + h)}}};
}

void CMaggotPlatform::CreatePhysics(b2World* world)
{
	// m_thorny is read as it stands now, so the kind must be settled before the body is built.
	const auto c = BodyCorners(GetActorColBox());
	m_ShapeProperties.dirMask = 0;
	m_ShapeProperties.damage = m_thorny ? THORNY_VALUE : 0;
	ActorSensorBody::Build(*this, world, {c.begin(), c.end()},
	                       m_thorny ? GroundKind::Hurt : GroundKind::MovingActorGround);
}
