/*
 * Polls the mouse once a frame and runs a two-state machine over the level's triggers and actors.
 * In state 0 it moves the pins of bound triggers to their actors and tests the pin boxes against
 * the pointer; a held button over a pin stores that trigger's list index and enters state 1. In
 * state 1 the picked pin follows the pointer until the button is up, and then the bindings are
 * rewritten. The stored index means something only while the trigger list stays as it was, hence
 * Reset.
 */
#include "GameState/Editor/EditorLinkTool.h"

#include "AI/Framework/Actor.h"
#include "AI/Trigger/Trigger.h"
#include "Common/Input/Mouse.h"
#include "Game/Camera/Camera.h"
#include "Game/Root.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/Level/LevelActorWorld.h"

void EditorLinkTool::Reset()
{
	m_state = 0;
	m_pickedTrigger = -1;
	m_targetActor = -1;
}

void EditorLinkTool::Update(IEditorLevel& level)
{
	auto* mouse = Root::msSingleton ? dynamic_cast<Mouse*>(Root::msSingleton->GetMouse()) : nullptr;
	if (!level.IsUpdateSuspended() || !mouse)
		return;
	const Camera& camera = level.GetCamera();
	const int mx = mouse->GetCursorX(), my = mouse->GetCursorY();
	// Pins and actors are hit where they are drawn, in pointer points.
	const auto onScreen = [&camera](float x, float y) { return WorldToPointer(camera, {x, y}); };
	const std::vector<CTrigger*>& triggers = level.GetWorld().GetTriggers();
	const std::vector<CActor*>& actors = level.GetWorld().GetAllActors();
	// Ids to triggers once a frame: every bound id of every actor is looked up.
	m_byId.clear();
	for (CTrigger* t : triggers)
		if (t)
			m_byId.emplace(t->GetId(), t);
	auto withId = [this](int id)
	{
		const auto it = m_byId.find(id);
		return it == m_byId.end() ? nullptr : it->second;
	};
	// The list may have shrunk since the press, so an index outside it ends the drag before
	// triggers is indexed below.
	if (m_state == 1 && (m_pickedTrigger < 0 || m_pickedTrigger >= int(triggers.size())))
		Reset();
	if (m_state == 0)
	{
		m_pickedTrigger = m_targetActor = -1;
		for (CActor* actor : actors)
		{
			// A copy, so that unbinding a stale id inside the loop cannot disturb the iteration.
			const std::vector<int> ids = actor->GetBandTriggerIDs();
			for (int id : ids)
				if (CTrigger* t = withId(id))
				{
					const zov::core::vector2df at = actor->GetWorldPos();
					t->debug_SetLinkerPinPos(static_cast<int>(at.X), static_cast<int>(at.Y));
					actor->BandTrigger(t);
				}
				else
					actor->UnBandTriggerID(id);
		}
		for (std::size_t i = 0; i < triggers.size(); ++i)
		{
			CTrigger* t = triggers[i];
			if (!t)
				continue;
			t->SetPinHot(false);
			const zov::core::rect<int>& r = t->GetPinBox();
			const zov::core::vector2df a = onScreen(float(r.UpperLeftCorner.X), float(r.UpperLeftCorner.Y)),
			                           b = onScreen(float(r.LowerRightCorner.X), float(r.LowerRightCorner.Y));
			if (float(mx) >= a.X && float(mx) <= b.X && float(my) >= a.Y && float(my) <= b.Y)
			{
				t->SetPinHot(true);
				if (mouse->IsButtonDown(0))
				{
					m_state = 1;
					m_pickedTrigger = static_cast<int>(i);
					break;
				}
			}
		}
		// A press found above starts dragging with the next update, not this one.
		return;
	}
	CTrigger* picked = triggers[std::size_t(m_pickedTrigger)];
	const zov::core::vector2df pointer = PointerToWorld(camera, float(mx), float(my));
	picked->debug_SetLinkerPinPos(int(pointer.X), int(pointer.Y));
	m_targetActor = -1;
	// There is no early exit: where actors overlap, the last one in the list becomes the target.
	for (std::size_t i = 0; i < actors.size(); ++i)
	{
		const zov::core::vector2df at = actors[i]->GetWorldPos();
		const zov::core::vector2df screen = onScreen(at.X, at.Y);
		const float x = screen.X, y = screen.Y;
		// The 13 is in screen points, so the target keeps its size at every zoom: an actor drawn
		// at x 100 is hit from 87 to 113.
		if (float(mx) >= x - 13 && float(mx) <= x + 13 && float(my) >= y - 13 && float(my) <= y + 13)
			m_targetActor = static_cast<int>(i);
	}
	if (mouse->IsButtonUp(0))
	{
		// The trigger is taken from every actor before it is bound again, which leaves it with one
		// owner at most.
		for (CActor* actor : actors)
		{
			actor->ForgetTrigger(picked);
			actor->UnBandTriggerID(picked->GetId());
		}
		if (m_targetActor >= 0)
		{
			actors[std::size_t(m_targetActor)]->BandTriggerID(picked->GetId());
			actors[std::size_t(m_targetActor)]->BandTrigger(picked);
		}
		else
			picked->debug_ResetLinkerPinPos();
		m_state = 0;
	}
}
