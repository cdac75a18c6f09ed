/*
 * Runs a small state machine whose current state the caller keeps: Update takes it with one
 * frame's pointer and returns the state to pass next time. The object itself remembers only list
 * indices, so a drag stays with the actor chosen at the press, without a new hit test. An index
 * does not follow its actor when the list is reordered.
 */
#include "GameState/Editor/LevelEditorPick.h"

#include "AI/Framework/Actor.h"

#include <cmath>

namespace
{
// Frame 0 of the actor's animation standing on its position.
bool FirstFrameCovers(const CActor& actor, zov::core::vector2df p)
{
	const zov::core::vector2df at = actor.GetWorldPos();
	const float w = float(actor.GetFrameWidth(0)), h = float(actor.GetFrameHeight(0));
	return p.X >= at.X - w / 2.f && p.X <= at.X + w / 2.f && p.Y >= at.Y - h && p.Y <= at.Y;
}

bool HomeNear(const CActor& actor, zov::core::vector2df p)
{
	return std::fabs(actor.m_vStartPos.X - p.X) <= LevelEditorPick::kHomeReach &&
	       std::fabs(actor.m_vStartPos.Y - p.Y) <= LevelEditorPick::kHomeReach;
}

// A later match overwrites an earlier one; null entries are skipped but still count, so the result
// indexes the full list.
template <class Test>
int LastMatching(const std::vector<CActor*>& actors, zov::core::vector2df p, Test test)
{
	int found = -1;
	for (std::size_t i = 0; i < actors.size(); ++i)
		if (actors[i] && test(*actors[i], p))
			found = int(i);
	return found;
}
} // namespace

CActor* LevelEditorPick::At(const std::vector<CActor*>& actors, int index) const
{
	return index >= 0 && std::size_t(index) < actors.size() ? actors[std::size_t(index)] : nullptr;
}

int LevelEditorPick::TakeDeletion()
{
	const int index = m_deletion;
	m_deletion = -1;
	return index;
}

int LevelEditorPick::Update(int state, const std::vector<CActor*>& actors, const Pointer& pointer)
{
	switch (state)
	{
	case PickActor:
		m_hovered = LastMatching(actors, pointer.at, FirstFrameCovers);
		m_selected = -1;
		return m_hovered >= 0 && pointer.pressed ? DragActor : PickActor;
	case DragActor:
	{
		CActor* actor = At(actors, m_hovered);
		// The drag ends on release or when the index no longer names an actor.
		if (actor && pointer.held)
		{
			actor->SetPosition(pointer.at.X, pointer.at.Y, 0.f);
			return DragActor;
		}
		m_hovered = -1;
		return PickActor;
	}
	case PickHome:
		m_hovered = -1;
		m_selected = LastMatching(actors, pointer.at, HomeNear);
		if (m_selected >= 0 && pointer.deleteKey)
		{
			// Only noted here for TakeDeletion; returning at once keeps a press in the same frame
			// from starting a drag.
			m_deletion = m_selected;
			m_selected = -1;
			return PickHome;
		}
		return m_selected >= 0 && pointer.pressed ? DragHome : PickHome;
	case DragHome:
	{
		CActor* actor = At(actors, m_selected);
		if (actor && pointer.held)
		{
			actor->m_vStartPos = pointer.at;
			return DragHome;
		}
		m_selected = -1;
		return PickHome;
	}
	default:
		Clear();
		return PickActor;
	}
}
