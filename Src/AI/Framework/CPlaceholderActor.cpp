/*
 * Stands in for an actor by showing its class's sprite at the record's place, with no behaviour
 * beyond advancing the animation. Init fills m_Params and the position, LoadRes then needs the
 * class id from there to find the bank, and the collision box comes from the loaded frame. The
 * wake tests compare that box with the view and keep m_outsideSinceInactive up to date; Activate
 * and InActivate do the switching.
 */
#include "AI/Framework/CPlaceholderActor.h"

#include "AI/Framework/IActorLevel.h"
#include "Game/Level/SpriteBankTable.h"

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
} // namespace

bool CPlaceholderActor::Init(const short* record)
{
	ActorRecord r;
	std::copy(record, record + ActorRecord::WordCount, r.words.begin());
	return Init(r);
}

zov::core::rect<float> CPlaceholderActor::ViewAround(float cx, float cy)
{
	// Asks the running level, as the function is static; with none, the view is just the point
	// (cx, cy).
	const IActorLevel* level = IActorLevel::GetCurrent();
	const float hw = level ? level->GetCameraWidth() / 2.f : 0.f;
	const float hh = level ? level->GetCameraHeight() / 2.f : 0.f;
	return {cx - hw, cy - hh, cx + hw, cy + hh};
}

bool CPlaceholderActor::Init(const ActorRecord& record)
{
	// The level reads class, depth, flags and bound triggers from the base; the bound ids
	// are live from here on (the editor's link tool changes them).
	ReadParams(record.words.data());
	SetPosition(record.words[ActorRecord::POSX], record.words[ActorRecord::POSY],
	            record.words[ActorRecord::POSZ]);
	m_home = GetWorldPos();
	return true;
}

bool CPlaceholderActor::LoadRes()
{
	const char* bank = SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(GetClassId()));
	if (!bank || !m_sprite.Load(bank))
		return false;
	// Runs only after a successful load, since InitActorColBox measures frame 0 of the sprite.
	m_sprite.SetCurrentFrameID(0);
	InitActorColBox();
	return true;
}

void CPlaceholderActor::InitActorColBox()
{
	// The base makes the body's shape.
	CActor::InitActorColBox();
	const int w = m_sprite.GetFrameWidth(0);
	const int h = m_sprite.GetFrameHeight(0);
	const int x = m_sprite.GetFrameOffsetX(0);
	const int y = m_sprite.GetFrameOffsetY(0);
	// A frame without width or height counts as 1, so the box never collapses to a line or point.
	m_frameBox = {x, y, x + (w > 0 ? w : 1), y + (h > 0 ? h : 1)};
	m_colBox = m_frameBox;
}

void CPlaceholderActor::Update(float ms)
{
	m_sprite.Update(ms);
}

void CPlaceholderActor::Draw()
{
	m_sprite.m_fPosX = m_fPosX;
	m_sprite.m_fPosY = m_fPosY;
	m_sprite.m_fPosZ = 0.f;
	m_sprite.Draw();
}

void CPlaceholderActor::Reset()
{
	SetPosition(m_Params[ActorRecord::POSX], m_Params[ActorRecord::POSY], m_Params[ActorRecord::POSZ]);
	m_removed = false;
	m_bFinished = false;
	// Counts as seen outside again, so after a reset the actor may wake even if it already stands
	// within the view.
	m_outsideSinceInactive = true;
}

int CPlaceholderActor::GetKillScore() const
{
	const int score = m_Params[ActorRecord::KILLSCORE];
	return score < 0 ? 0 : score;
}

bool CPlaceholderActor::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bActive || m_removed)
		return false;
	if (!Meets(GetActorColBoxInWorld(), Widened(view, 100.f)))
	{
		// Re-arms waking. InActivate clears this flag, so an actor switched off in view must first
		// be found outside here.
		m_outsideSinceInactive = true;
		return false;
	}
	return m_outsideSinceInactive;
}

bool CPlaceholderActor::CheckInActivate(const zov::core::rect<float>& view)
{
	// For a view from 0 to 800, an active box stays active up to x 1000 but a sleeping one wakes
	// only up to 900; the gap prevents rapid switching at the edge.
	return m_bActive && (m_removed || !Meets(GetActorColBoxInWorld(), Widened(view, 200.f)));
}
