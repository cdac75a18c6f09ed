/*
 * Feeds SDL events to the engine device and, for the left button and fingers, also to the GL view
 * as touches. Positions pass from window to view space, which touches use, and on to logical
 * space, which mouse events use. m_held records each touch that is down with its last view point;
 * it supplies the previous position and filters out moves and releases that have no beginning.
 * cancelTouches() empties it, so late releases are ignored afterwards.
 */
#include "SdlInputRouter.h"

#include "EAGLView.h"
#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"
#include "SdlEventTranslator.h"
#include "ZovDevice.h"

#include <SDL2/SDL_timer.h>
#include <SDL2/SDL_video.h>

namespace shell
{
namespace
{
enum Phase
{
	PHASE_BEGAN,
	PHASE_MOVED,
	PHASE_ENDED,
	PHASE_CANCELLED
};

// Finger ids are shifted up by one in TouchIdOfFinger, so SDL finger 0 becomes 1 and does not
// collide with the mouse.
constexpr long MOUSE_TOUCH_ID = 0;
} // namespace

// The device is bound once as a reference, so the view must already have one and must outlive the
// router.
SdlInputRouter::SdlInputRouter(EAGLView& view) : m_view(view), m_device(*view.device()) {}

namespace
{
// The level editor kept the last mouse event in its windows: no touch either.
bool EditorHoldsPointer()
{
	const IGMEditor* editor = EditorSwitch::Enabled() ? FindIGMEditor() : nullptr;
	return editor && editor->LastPointerHeld();
}
} // namespace

bool SdlInputRouter::handle(const SDL_Event& event)
{
	switch (event.type)
	{
	case SDL_KEYDOWN:
	case SDL_KEYUP:
	{
		zov::SEvent out;
		// A key without an engine code is not posted, yet the event still counts as handled.
		if (TranslateKey(event.key, out))
			m_device.postEventFromUser(out);
		return true;
	}
	case SDL_TEXTINPUT:
		for (const zov::SEvent& out : TranslateText(event.text.text))
			m_device.postEventFromUser(out);
		return true;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	{
		// Touches arrive as finger events; SDL's mouse copies of them are dropped.
		if (event.button.which == SDL_TOUCH_MOUSEID)
			return true;
		// One view point serves the mouse event (as a logical point) and the touch.
		const CoordConverter coordinates = m_view.coordinates();
		const PointF view = coordinates.toView(event.button.x, event.button.y);
		const PointF logical = coordinates.viewToLogical(view);
		zov::SEvent out;
		if (TranslateMouseButton(event.button, static_cast<int>(logical.x), static_cast<int>(logical.y), out))
			m_device.postEventFromUser(out);
		// The editor is asked after the post, so it has been offered this event before its claim
		// on the pointer is checked.
		if (event.button.button == SDL_BUTTON_LEFT && !EditorHoldsPointer())
			mouseTouch(view, event.type == SDL_MOUSEBUTTONDOWN ? PHASE_BEGAN : PHASE_ENDED,
			           event.button.timestamp, event.button.clicks);
		return true;
	}
	case SDL_MOUSEMOTION:
	{
		if (event.motion.which == SDL_TOUCH_MOUSEID)
			return true;
		const CoordConverter coordinates = m_view.coordinates();
		const PointF view = coordinates.toView(event.motion.x, event.motion.y);
		const PointF logical = coordinates.viewToLogical(view);
		m_device.postEventFromUser(MakeMouseMove(static_cast<int>(logical.x), static_cast<int>(logical.y)));
		// Without a held button the pointer is only hovering, which is a mouse move but not a
		// touch.
		if (m_held.count(MOUSE_TOUCH_ID) && !EditorHoldsPointer())
			mouseTouch(view, PHASE_MOVED, event.motion.timestamp, 1);
		return true;
	}
	case SDL_MOUSEWHEEL:
	{
		if (event.wheel.which == SDL_TOUCH_MOUSEID)
			return true;
		int x = 0;
		int y = 0;
		// The wheel event is placed at the pointer, whose position is asked from SDL in window
		// units.
		SDL_GetMouseState(&x, &y);
		const PointF logical = m_view.coordinates().toLogical(static_cast<float>(x), static_cast<float>(y));
		m_device.postEventFromUser(MakeMouseWheel(static_cast<int>(logical.x), static_cast<int>(logical.y),
		                                          static_cast<float>(event.wheel.y)));
		return true;
	}
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP:
		fingerTouch(event.tfinger);
		return true;
	default:
		return false;
	}
}

void SdlInputRouter::mouseTouch(PointF at, int phase, Uint32 timestamp, int clicks)
{
	auto held = m_held.find(MOUSE_TOUCH_ID);
	if (phase != PHASE_BEGAN && held == m_held.end())
		return;
	// Copied out before the map changes below, so the touch reports the old point even when the
	// entry is overwritten or erased. A new touch has no old point and uses its current one twice.
	const PointF before = held == m_held.end() ? at : PointF{held->second.viewX, held->second.viewY};
	// SDL counts milliseconds and the touch takes seconds, so 2500 becomes 2.5.
	const std::vector<EAGLView::Touch> touches = {
	    {at.x, at.y, before.x, before.y, timestamp / 1000.0, clicks, MOUSE_TOUCH_ID}};
	switch (phase)
	{
	case PHASE_BEGAN:
		m_held[MOUSE_TOUCH_ID] = {at.x, at.y};
		m_view.touchesBegan(touches);
		break;
	case PHASE_MOVED:
		m_held[MOUSE_TOUCH_ID] = {at.x, at.y};
		m_view.touchesMoved(touches);
		break;
	default:
		m_held.erase(MOUSE_TOUCH_ID);
		m_view.touchesEnded(touches);
		break;
	}
}

void SdlInputRouter::fingerTouch(const SDL_TouchFingerEvent& finger)
{
	const long id = TouchIdOfFinger(finger.fingerId);
	int width = 0;
	int height = 0;
	if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID))
		SDL_GetWindowSize(window, &width, &height);
	// SDL gives finger positions as fractions of the window, so 0.5 across a window 960 wide is
	// 480 before the change to view space.
	const PointF at = m_view.coordinates().toView(finger.x * width, finger.y * height);
	auto held = m_held.find(id);
	// Drops the rest of a gesture whose touch is no longer held, for example one already ended by
	// cancelTouches().
	if (finger.type != SDL_FINGERDOWN && held == m_held.end())
		return;
	const PointF before = held == m_held.end() ? at : PointF{held->second.viewX, held->second.viewY};
	// Fingers carry no click count from SDL, so each touch is reported as a single tap.
	const std::vector<EAGLView::Touch> touches = {
	    {at.x, at.y, before.x, before.y, finger.timestamp / 1000.0, 1, id}};
	if (finger.type == SDL_FINGERDOWN)
	{
		m_held[id] = {at.x, at.y};
		m_view.touchesBegan(touches);
	}
	else if (finger.type == SDL_FINGERMOTION)
	{
		m_held[id] = {at.x, at.y};
		m_view.touchesMoved(touches);
	}
	else
	{
		m_held.erase(id);
		m_view.touchesEnded(touches);
	}
}

void SdlInputRouter::cancelTouches()
{
	std::vector<EAGLView::Touch> touches;
	// Each touch is cancelled where it was last seen, with equal old and new points so that no
	// movement is implied. The mouse is included if its button is down.
	for (const auto& [id, held] : m_held)
		touches.push_back({held.viewX, held.viewY, held.viewX, held.viewY, SDL_GetTicks() / 1000.0, 1, id});
	// The list is complete by now, so the map can be emptied before the view is told, and the view
	// gets all touches in one call.
	m_held.clear();
	if (!touches.empty())
		m_view.touchesCancelled(touches);
}
} // namespace shell
