/*
 * Offers an event to QPM first and, if it is not taken there, to the editor when that is enabled
 * and found.
 */
#include "GameState/StageEventFront.h"

#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"
#include "QPM_Lite/QPMEntry.h"

IEventFront::Route StageEventFront::Take(const zov::SEvent& event)
{
	if (isInQPM() && handleEventInQPM(event))
		return Route::Taken;
	IGMEditor* editor = EditorSwitch::Enabled() ? FindIGMEditor() : nullptr;
	if (!editor)
		return Route::Game;
	switch (event.EventType)
	{
	case zov::EET_KEY_INPUT_EVENT:
	case zov::EET_MOUSE_INPUT_EVENT:
		// The editor sees the event either way; HoldsInput alone decides the route.
		editor->OnEvent(event);
		return editor->HoldsInput(event) ? Route::Held : Route::Game;
	case zov::EET_GUI_EVENT:
		// While there is an editor, a GUI event is never routed to the game.
		return editor->OnEvent(event) ? Route::Taken : Route::Held;
	default:
		return Route::Game;
	}
}
