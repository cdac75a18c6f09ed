#pragma once

// The application's engine event receiver: key and mouse events posted by
// the platform layer reach its front (the open catalog, the level editor)
// first, then the first keyboard and the mouse. Owned by the application.
#include "IEventReceiver.h"

#include <set>

class IEventFront;

class ExampleEventReceiver : public zov::IEventReceiver
{
public:
	bool OnEvent(const zov::SEvent& event) override;
	// Not owned; null (the default) hands every event to the game.
	void SetFront(IEventFront* front) { m_pFront = front; }

private:
	void OnKeyEvent(const zov::SEvent::SKeyInput& key);
	void OnMouseEvent(const zov::SEvent::SMouseInput& mouse);
	// A key down now is bound to this device code.
	bool IsAnyKeyDownFor(int code) const;

	IEventFront* m_pFront = nullptr;
	// The bound engine keys down now.
	std::set<int> m_keysDown;
};
