/*
 * Joins two bases: the level calls the placeholder interface, and these overrides pass the calls
 * on to CActor, which runs the behaviour. m_bActive gates both activation tests, so an active
 * actor is not activated again. The static helpers look up the current level, sound manager or
 * physics world on each call and fall back to an empty result or no action when there is none.
 */
#include "AI/Junkyard/CJunkyardActor.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "Common/UniqueTimer.h"
#include "Game/Game.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Sound/CSoundManager.h"

namespace
{
zov::core::vector2df ViewCentre(const zov::core::rect<float>& view)
{
	return {(view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2.f,
	        (view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2.f};
}
} // namespace

bool CJunkyardActor::Init(const ActorRecord& record)
{
	// The record's place, words, bound triggers and depth (the level files actors by it).
	CPlaceholderActor::Init(record);
	return true;
}

void CJunkyardActor::Update(float)
{
	CActor::Update();
}

void CJunkyardActor::Reset()
{
	CPlaceholderActor::Reset();
	CActor::Reset();
}

void CJunkyardActor::Activate()
{
	m_bActive = true;
	CActor::Activate();
}

void CJunkyardActor::InActivate()
{
	CPlaceholderActor::InActivate();
	CActor::InActivate();
}

// A removed actor never passes this test, so the view returning to it doesn't bring it back.
bool CJunkyardActor::CheckActivate(const zov::core::rect<float>& view)
{
	const zov::core::vector2df c = ViewCentre(view);
	return !m_bActive && !m_removed && CActor::CheckActivate(c.X, c.Y);
}

// Removal overrides distance: an active actor that is marked removed passes at once, even in mid
// view.
bool CJunkyardActor::CheckInActivate(const zov::core::rect<float>& view)
{
	const zov::core::vector2df c = ViewCentre(view);
	return m_bActive && (m_removed || CActor::CheckInActivate(c.X, c.Y));
}

int CJunkyardActor::HeroCount()
{
	const IActorLevel* level = IActorLevel::GetCurrent();
	return level ? level->GetMainPlayerCount() : 0;
}

CWorm* CJunkyardActor::Hero(int i)
{
	const IActorLevel* level = IActorLevel::GetCurrent();
	return level ? level->GetMainWorm(i) : nullptr;
}

zov::core::rect<float> CJunkyardActor::CameraRect()
{
	const IActorLevel* level = IActorLevel::GetCurrent();
	return level ? level->GetCameraRect() : zov::core::rect<float>();
}

void CJunkyardActor::PlaySfx(const char* name)
{
	if (CSoundManager* sound = CSoundManager::msSingleton)
		sound->PlaySound(name, 0, true);
}

bool CJunkyardActor::Overlap(const zov::core::rect<int>& a, const zov::core::rect<int>& b)
{
	return a.UpperLeftCorner.X <= b.LowerRightCorner.X && b.UpperLeftCorner.X <= a.LowerRightCorner.X &&
	       a.UpperLeftCorner.Y <= b.LowerRightCorner.Y && b.UpperLeftCorner.Y <= a.LowerRightCorner.Y;
}

void CJunkyardActor::AddBody(CActor* actor)
{
	if (Physics* physics = Physics::GetSingletonPtr())
		physics->AddActor(actor);
}

void CJunkyardActor::RemoveBody(CActor* actor)
{
	if (Physics* physics = Physics::GetSingletonPtr())
		physics->RemoveActor(actor);
}

// Y grows downward, so a normal with y below -0.5 points within 60 degrees of straight up and
// counts as floor. With normal (0, -1) and separation -3 the actor moves up 3 and keeps its X.
// With normal (1, 0) and separation -3 it moves 3 to the right and loses all speed.
void CJunkyardActor::PushOutOfContact(CActor& actor, const b2ContactPoint& point)
{
	const float nx = point.normal.x, ny = point.normal.y, s = point.separation;
	if (ny >= -0.5f)
	{
		actor.SetPosition(actor.m_fPosX - nx * s, actor.m_fPosY - ny * s, actor.m_fPosZ);
		actor.m_V.set(0.f, 0.f);
	}
	else
	{
		actor.ResetVY();
		actor.SetPosition(actor.m_fPosX, actor.m_fPosY - ny * s, actor.m_fPosZ);
	}
}

unsigned CJunkyardActor::Now()
{
	GetFrameTime();
	return m_pTimer ? m_pTimer->GetCurrentTime() : 0u;
}
