#pragma once

// Routes SDL2 input to the game: every key, text and mouse event is posted
// once to the engine device (the application's receiver, then the GUI, then
// the scene manager); the left mouse button and fingers also become touches
// of the GL view (the mouse is touch 0).
#include "SEvent.h"
#include "ShellGeometry.h"

#include <SDL2/SDL_events.h>

#include <map>

class EAGLView;

namespace zov
{
class ZovDevice;
} // namespace zov

namespace shell
{
class SdlInputRouter
{
public:
	explicit SdlInputRouter(EAGLView& view);

	// True when the event was input and has been routed.
	bool handle(const SDL_Event& event);
	// Ends every touch still down (the window lost focus, so their releases never come).
	void cancelTouches();

	// Finger ids as the touch pad sees them; the mouse is touch 0.
	static long TouchIdOfFinger(SDL_FingerID finger) { return static_cast<long>(finger) + 1; }

private:
	struct Held
	{
		float viewX;
		float viewY;
	};

	// The mouse as touch 0, at a view point.
	void mouseTouch(PointF at, int phase, Uint32 timestamp, int clicks);
	void fingerTouch(const SDL_TouchFingerEvent& finger);

	EAGLView& m_view;
	// The view's device (every view has one, for as long as it lives): events
	// go to it directly.
	zov::ZovDevice& m_device;
	std::map<long, Held> m_held;
};
} // namespace shell
