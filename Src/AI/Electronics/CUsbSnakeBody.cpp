/*
 * Moves the snake and handles its hold on a hero, which is agreed by messages. TryToGrab sends a
 * grab, the hero's answer comes in through ReceiveMsg and fills m_pLinkActor, and LetGo empties it
 * and tells him the damage. Wake and Sleep bracket its time in the physics, and StartFall and
 * StartCrawl set up its two ways of moving.
 */
#include "AI/Electronics/CUsbSnakeBody.h"

#include "AI/Electronics/CUsbSnake.h"
#include "AI/Electronics/CUsbSnakeStates.h"
#include "AI/Framework/GrabKind.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Hero/CWorm.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/LvElectUsbsnakeAnim.h"

#include <cmath>

namespace
{
}

CUsbSnakeBody::CUsbSnakeBody()
{
	m_Type = RQ_MESSAGE_TAG_USB_SNAKE;
	m_bAnimating = true;
}

std::unique_ptr<CUsbSnakeBody> CUsbSnakeBody::Make(CUsbSnake& anchor)
{
	auto body = CActor::BuildIn<CUsbSnakeBody>(anchor.Level());
	if (!body->InitFromRecord(PoolRecord(anchor, 0)) || !body->LoadRes())
		return nullptr;
	// A plain back pointer: the anchor owns the snake and so outlives it.
	body->m_anchor = &anchor;
	body->m_bVisible = false;
	return body;
}

bool CUsbSnakeBody::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	return true;
}

void CUsbSnakeBody::Wake()
{
	if (m_bActive)
		return;
	InitActorColBox();
	Activate();
	AddBody(this);
}

void CUsbSnakeBody::Sleep()
{
	if (!m_bActive)
		return;
	RemoveBody(this);
	InActivate();
	m_bVisible = false;
}

void CUsbSnakeBody::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	// The first hero to answer stays the held one. The sender is read back as a CActor, so whoever
	// sends must pass itself as one.
	if (msg.nTag == RQ_MESSAGE_TAG_WORM && (msg.nKind & GrabKind::SnakeGrab) && !m_pLinkActor)
		m_pLinkActor = static_cast<CActor*>(msg.pSender);
}

void CUsbSnakeBody::LetGo(int damage)
{
	CActor* hero = m_pLinkActor;
	// Emptied before the message goes out, so a second call finds nobody and the hero is released
	// once.
	m_pLinkActor = nullptr;
	if (!hero)
		return;
	RQ_MESSAGE_PACK release{RQ_MESSAGE_TAG_USB_SNAKE, GrabKind::SnakeRelease, damage, 0,
	                        static_cast<CActor*>(this)};
	hero->ReceiveMsg(release);
}

void CUsbSnakeBody::TryToGrab()
{
	// The link is tested again before each hero, so an answer that arrives during ReceiveMsg ends
	// the search.
	for (int i = 0; i < HeroCount() && !m_pLinkActor; ++i)
		if (CWorm* hero = Hero(i);
		    hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		{
			RQ_MESSAGE_PACK grab{RQ_MESSAGE_TAG_USB_SNAKE, GrabKind::SnakeGrab, 0, 0,
			                     static_cast<CActor*>(this)};
			hero->ReceiveMsg(grab);
		}
}

void CUsbSnakeBody::StartFall()
{
	SetAnimation(LvElectUsbsnakeAnim::crawl, -1, true);
	SetV(0.f, 0.f);
	SetA(0.f, GRAVITY);
	m_bVisible = m_bAnimating = true;
	m_nAutoAimingMask = 0xFFFFFFFFu;
	// An old contact left set here would count as a landing at once.
	m_touched = false;
	if (m_anchor)
		SetPosition(m_anchor->GetX(), m_anchor->GetY(), 0.f);
}

void CUsbSnakeBody::StartCrawl()
{
	// Drops the sign left by the last crawl. From x 300, heroes at 200 and then 500 give -100 and
	// then 100, so it goes right; with no heroes it also goes right, and a hero at the same x
	// sends it left.
	m_crawlSpeed = std::fabs(float(int(m_crawlSpeed)));
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i))
		{
			m_crawlSpeed = std::fabs(m_crawlSpeed);
			if (!(hero->GetX() > m_fPosX))
				m_crawlSpeed = -m_crawlSpeed;
		}
	SetV(m_crawlSpeed, 0.f);
	SetFace2(m_crawlSpeed > 0.f);
}

bool CUsbSnakeBody::IsTooFarFromAnchor() const
{
	// Exactly 1000 px across is still near enough; 1001 is not.
	if (!m_anchor)
		return false;
	return std::abs(int(m_anchor->GetX() - m_fPosX)) > MAX_AWAY_X ||
	       std::abs(int(m_anchor->GetY() - m_fPosY)) > MAX_AWAY_Y;
}

void CUsbSnakeBody::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// Set by any contact, not just ground, so anything it hits ends the fall.
	m_touched = true;
	if (!point || point->separation == 0.f || !other ||
	    (other->GetFilterData().categoryBits & GroundKind::Ground) == 0)
		return;
	const float s = point->separation, nx = point->normal.x, ny = point->normal.y;
	// A wall or a slope stops it; a floor only its fall.
	if (ny >= -0.5f)
	{
		// Separation is negative in an overlap, so this moves it out along the normal: -3 with a
		// normal of (-1, 0) shifts it 3 px left. With y pointing down, a flat floor has ny = -1.
		SetPosition(m_fPosX - s * nx, m_fPosY - s * ny, m_fPosZ);
		SetV(0.f, 0.f);
	}
	else
	{
		m_V.Y = 0.f;
		SetPosition(m_fPosX, m_fPosY - s * ny, m_fPosZ);
	}
}
