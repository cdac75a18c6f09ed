/*
 * Places an actor from its record's words and keeps them in m_Params, so a reset can place it
 * again without the record. Two kinds of wake test share m_bActive and m_removed: CheckActivate
 * and CheckInActivate pass the view's centre to the framework, while the Shown pair compares the
 * world box with a widened view and remembers in m_outsideSinceInactive whether the actor has been
 * outside. The Shown tests leave the switching to their caller. The static helpers answer zero,
 * null or an empty rectangle without a level.
 */
#include "AI/Framework/CLevelActor.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/UniqueTimer.h"
#include "Game/LevelData/SpriteBankTable.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

#include <algorithm>

namespace
{
zov::core::rect<float> Widened(const zov::core::rect<float>& view, float by)
{
	return {view.UpperLeftCorner.X - by, view.UpperLeftCorner.Y - by, view.LowerRightCorner.X + by,
	        view.LowerRightCorner.Y + by};
}

bool Meets(const zov::core::rect<int>& box, const zov::core::rect<float>& area)
{
	return box.UpperLeftCorner.X <= area.LowerRightCorner.X &&
	       box.LowerRightCorner.X >= area.UpperLeftCorner.X &&
	       box.UpperLeftCorner.Y <= area.LowerRightCorner.Y &&
	       box.LowerRightCorner.Y >= area.UpperLeftCorner.Y;
}

zov::core::vector2df ViewCentre(const zov::core::rect<float>& view)
{
	return {(view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2.f,
	        (view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2.f};
}
} // namespace

// ---- Record, frame and reset -------------------------------------------------

bool CLevelActor::Init(const short* record)
{
	ActorRecord r;
	// Reads WordCount shorts, so the caller's array must hold at least that many.
	std::copy(record, record + ActorRecord::WordCount, r.words.begin());
	return InitFromRecord(r);
}

bool CLevelActor::InitFromRecord(const ActorRecord& record)
{
	// The level reads class, depth, flags and bound triggers from the base; the bound ids
	// are live from here on (the editor's link tool changes them).
	ReadParams(record.words.data());
	SetPosition(record.words[ActorRecord::POSX], record.words[ActorRecord::POSY],
	            record.words[ActorRecord::POSZ]);
	// Taken after SetPosition so that home is the record's place. ResetToRecord leaves it alone,
	// so a point set through SetHomePoint outlasts it.
	m_home = GetWorldPos();
	return true;
}

void CLevelActor::Update(float)
{
	CActor::Update();
}

void CLevelActor::ResetToRecord()
{
	SetPosition(m_Params[ActorRecord::POSX], m_Params[ActorRecord::POSY], m_Params[ActorRecord::POSZ]);
	m_removed = false;
	m_bFinished = false;
	m_outsideSinceInactive = true;
}

void CLevelActor::Reset()
{
	// The place and flags come first, so CActor::Reset already starts from the record's position.
	ResetToRecord();
	CActor::Reset();
}

int CLevelActor::GetKillScore() const
{
	const int score = m_Params[ActorRecord::KILLSCORE];
	return score < 0 ? 0 : score;
}

// ---- Activation --------------------------------------------------------------

zov::core::rect<float> CLevelActor::ViewAround(float cx, float cy) const
{
	const IActorLevel* level = Level();
	const float hw = level ? level->GetCameraWidth() / 2.f : 0.f;
	const float hh = level ? level->GetCameraHeight() / 2.f : 0.f;
	// Without a level this shrinks to the point (cx, cy), whose centre still serves the
	// framework's tests.
	return {cx - hw, cy - hh, cx + hw, cy + hh};
}

bool CLevelActor::CheckActivate(const zov::core::rect<float>& view)
{
	const zov::core::vector2df c = ViewCentre(view);
	return !m_bActive && !m_removed && CActor::CheckActivate(c.X, c.Y);
}

bool CLevelActor::CheckInActivate(const zov::core::rect<float>& view)
{
	const zov::core::vector2df c = ViewCentre(view);
	return m_bActive && (m_removed || CActor::CheckInActivate(c.X, c.Y));
}

bool CLevelActor::CheckActivateShown(const zov::core::rect<float>& view)
{
	if (m_bActive || m_removed)
		return false;
	if (!Meets(GetActorColBoxInWorld(), Widened(view, 100.f)))
	{
		m_outsideSinceInactive = true;
		return false;
	}
	// Being near is not enough: an actor put to sleep inside the area stays asleep until one check
	// finds it outside. With a view from 0 to 800, a box starting at x 950 lies beyond 900 and
	// sets the flag; once the view reaches 860, the limit is 960 and the actor may wake.
	return m_outsideSinceInactive;
}

bool CLevelActor::CheckInActivateShown(const zov::core::rect<float>& view)
{
	// The margin is 100 wider than the waking one, so an actor at the edge does not flicker
	// between awake and asleep as the camera sways.
	return m_bActive && (m_removed || !Meets(GetActorColBoxInWorld(), Widened(view, 200.f)));
}

// ---- The sprite of actors shown through one ------------------------------------

bool CLevelActor::LoadSprite()
{
	const char* bank = SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(GetClassId()));
	if (!bank || !m_sprite.Load(bank))
		return false;
	m_sprite.SetCurrentFrameID(0);
	InitActorColBox();
	return true;
}

void CLevelActor::InitSpriteColBox()
{
	// The base makes the body's shape.
	CActor::InitActorColBox();
	const int w = m_sprite.GetFrameWidth(0);
	const int h = m_sprite.GetFrameHeight(0);
	const int x = m_sprite.GetFrameOffsetX(0);
	const int y = m_sprite.GetFrameOffsetY(0);
	// An empty frame still gets a box one unit wide and high: offset -20 with width 40 spans -20
	// to 20, with width 0 it spans -20 to -19.
	m_frameBox = {x, y, x + (w > 0 ? w : 1), y + (h > 0 ? h : 1)};
	m_colBox = m_frameBox;
}

void CLevelActor::DrawSprite()
{
	m_sprite.m_fPosX = m_fPosX;
	m_sprite.m_fPosY = m_fPosY;
	m_sprite.m_fPosZ = 0.f;
	m_sprite.Draw();
}

// ---- The level's services ------------------------------------------------------

int CLevelActor::HeroCount(const IActorLevel* level)
{
	return level ? level->GetMainPlayerCount() : 0;
}

CWorm* CLevelActor::Hero(const IActorLevel* level, int i)
{
	return level ? level->GetMainWorm(i) : nullptr;
}

zov::core::rect<float> CLevelActor::CameraRect(const IActorLevel* level)
{
	return level ? level->GetCameraRect() : zov::core::rect<float>();
}

bool CLevelActor::Overlap(const zov::core::rect<int>& a, const zov::core::rect<int>& b)
{
	return a.UpperLeftCorner.X <= b.LowerRightCorner.X && b.UpperLeftCorner.X <= a.LowerRightCorner.X &&
	       a.UpperLeftCorner.Y <= b.LowerRightCorner.Y && b.UpperLeftCorner.Y <= a.LowerRightCorner.Y;
}

void CLevelActor::AddBody(CActor* actor)
{
	if (Physics* physics = Physics::GetSingletonPtr())
		physics->AddActor(actor);
}

void CLevelActor::RemoveBody(CActor* actor)
{
	if (Physics* physics = Physics::GetSingletonPtr())
		physics->RemoveActor(actor);
}

void CLevelActor::PushOutOfContact(CActor& actor, const b2ContactPoint& point)
{
	const float nx = point.normal.x, ny = point.normal.y, s = point.separation;
	// Y grows downwards, so a normal with y below -0.5 points mostly up and means a floor. Normal
	// (0, -1) with separation -3 lifts the actor by 3 and keeps its x and sideways speed. Normal
	// (1, 0) with separation -2 moves it 2 to the right and stops it fully, as do ceilings.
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

unsigned CLevelActor::Now()
{
	GetFrameTime();
	// Reads 0 while there is no timer.
	return m_pTimer ? m_pTimer->GetCurrentTime() : 0u;
}
