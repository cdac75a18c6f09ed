#pragma once

// The application's engine event receiver: key and mouse events posted by
// the platform layer reach its front (the open catalog, the level editor)
// first, then the first keyboard and the mouse. Owned by the application.
#include "IEventReceiver.h"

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

	IEventFront* m_pFront = nullptr;
};
