/*
 * Carries a platform round a fixed centre without storing an angle: each Update first has
 * ComputeTrack derive velocity and inward acceleration from the current position, then runs the
 * base update with them. The record gives the centre, speed, pull and direction, while the radius
 * is the distance from where the platform was placed to that centre. The class id decides whether
 * it starts dormant and which body it gets. The dormant, seen and left flags together decide when
 * it may activate and whether it resumes its old place.
 */
#include "AI/Thorn/CQueenPlatform.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Thorn/CQueenPlatformStates.h"
#include "Common/ErrorLog.h"

#include <cmath>

CQueenPlatform::CQueenPlatform()
{
	m_Type = RQ_MESSAGE_TAG_QUEEN_PLATFORM;
	m_bAnimating = true;
	// No hero weapon aims at it.
	m_nAutoAimingMask = 0;
	CQueenPlatform::RefreshLua();
}

void CQueenPlatform::RefreshLua()
{
	m_nMaxHP = 1;
	SetHP(1);
}

bool CQueenPlatform::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const auto& w = record.words;
	m_centre.set(float(w[WORD_CENTER_X]), float(w[WORD_CENTER_Y]));
	m_speed = float(w[WORD_SPEED]);
	m_pull = float(w[WORD_PULL]);
	m_clockwise = w[WORD_CLOCKWISE] != 0;
	m_dormant = GetClassId() != DISC_CLASS_ID;
	// A disc placed with no frame would have no box and so no body: it shows
	// (and stands on) its first.
	if (!m_dormant && w[ActorRecord::FRAME_ID] < 0)
		m_nStartAnimID = m_nStartFrameID = 0;
	m_radius = (GetWorldPos() - m_centre).getLength();
	// ComputeTrack divides by the radius, so a platform this close to its centre is treated as
	// resting. It is logged, yet the record still counts as good.
	if (m_radius < 1.f)
		LogError("circling platform %d sits on its centre (%d, %d): it rests", GetId(), w[WORD_CENTER_X],
		         w[WORD_CENTER_Y]);
	return true;
}

void CQueenPlatform::Reset()
{
	// Hit points, dormancy and flags survive a reset.
	const int hp = GetHP();
	const int flag = m_nFlag;
	CLevelActor::Reset();
	SetHP(hp);
	m_nFlag = flag;
	m_fadeMs = -1.f;
	GetRenderFX().SetColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

bool CQueenPlatform::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bActive || m_dormant)
		return false;
	// The first sighting latches: from then on the answer is true for any view, which lets it run
	// off screen.
	if (CLevelActor::CheckActivate(view))
		m_seen = true;
	return m_seen;
}

bool CQueenPlatform::CheckInActivate(const zov::core::rect<float>& view)
{
	const bool out = CLevelActor::CheckInActivate(view);
	if (out && m_seen)
		m_left = true;
	return out;
}

void CQueenPlatform::Activate()
{
	// Read before the base call, so that the place it had reached can be put back afterwards.
	const zov::core::vector2df at = GetWorldPos();
	CLevelActor::Activate();
	ChangeState(CQueenPlatformInit::GetSingletonPtr());
	// Back from off screen it goes on from where it was.
	if (m_left)
		SetPosition(at.X, at.Y, 0.f);
	else
		ComputeTrack();
	m_nFlags = m_bFace2Right ? 1 : 0;
}

void CQueenPlatform::InActivate()
{
	m_bActive = false;
}

void CQueenPlatform::Update(float ms)
{
	ComputeTrack();
	CLevelActor::Update(ms);
	if (!IsFading() || !m_bVisible)
		return;
	m_fadeMs += ms;
	const float left = 1.f - m_fadeMs / FADE_MS;
	// Leaving here also keeps a negative share from being cast to unsigned, which would be
	// undefined.
	if (left <= 0.f)
	{
		m_bVisible = false;
		return;
	}
	// The share left becomes the alpha byte over white: 150 ms into 600 leaves 0.75, so alpha 191
	// and colour 0xBFFFFFFF.
	const auto colour = (static_cast<zov::u32>(left * 255.f) << 24) | 0x00FFFFFFu;
	GetRenderFX().SetColors(colour, colour, colour, colour);
}

void CQueenPlatform::FadeAway()
{
	// A second call does not restart a fade under way.
	if (!IsFading())
		m_fadeMs = 0.f;
}

void CQueenPlatform::ComputeTrack()
{
	if (m_radius < 1.f)
	{
		SetV(0.f, 0.f);
		SetA(0.f, 0.f);
		return;
	}
	float dx = m_fPosX - m_centre.X, dy = m_fPosY - m_centre.Y;
	const float d = std::sqrt(dx * dx + dy * dy);
	// Drift outside is scaled back: offset (30, 40) is 50 long, so with radius 25 it becomes (15,
	// 20). Inside the circle the position is left alone.
	if (m_radius < d)
	{
		dx = dx * m_radius / d;
		dy = dy * m_radius / d;
		SetPosition(m_centre.X + dx, m_centre.Y + dy, m_fPosZ);
	}
	// On the circle the offset is as long as the radius, so the velocity's length is m_speed.
	// Clockwise and right of the centre, it points straight down.
	const float k = m_speed / m_radius;
	// Screen y grows downwards: clockwise on screen.
	if (m_clockwise)
		SetV(-dy * k, dx * k);
	else
		SetV(dy * k, -dx * k);
	SetA(-m_pull * dx / m_radius, -m_pull * dy / m_radius);
}

std::array<b2Vec2, 4> CQueenPlatform::BodyCorners(const zov::core::rect<int>& box, bool disc)
{
	const int l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const int r = box.LowerRightCorner.X, b = box.LowerRightCorner.Y;
	const int w = r - l, h = b - t;
	// The disc's body is a trapezoid over the lower half: a 90 by 40 box at the origin gives (0,
	// 20), (90, 20), (60, 40), (30, 40).
	if (disc)
		return {b2Vec2(float(l), float(t + h / 2)), b2Vec2(float(r), float(t + h / 2)),
		        b2Vec2(float(r - w / 3), float(b)), b2Vec2(float(l + w / 3), float(b))};
	// A slab across the platform's top, a little wider than its picture.
	const int y1 = t + h / 8 + h / 20;
	// For a 100 by 80 box at the origin the slab runs from y 14 to 71 and from x -10 to 110.
	const int y2 = (b + h / 8) - ((b + h / 8) - y1) / 4;
	return {b2Vec2(float(l - w / 10), float(y1)), b2Vec2(float(r + w / 10), float(y1)),
	        b2Vec2(float(r + w / 10), float(y2)), b2Vec2(float(l - w / 10), float(y2))};
}

void CQueenPlatform::CreatePhysics(b2World* world)
{
	const auto c = BodyCorners(GetActorColBox(), GetClassId() == DISC_CLASS_ID);
	ActorSensorBody::Build(*this, world, {c.begin(), c.end()}, GroundKind::MovingActorGround);
}
