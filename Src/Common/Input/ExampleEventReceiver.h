#pragma once

// The application's engine event receiver: key and mouse events posted by
// the platform layer reach the level editor first, then the first keyboard
// and the mouse. Owned by the application.
#include "IEventReceiver.h"

class ExampleEventReceiver : public zov::IEventReceiver
{
public:
	bool OnEvent(const zov::SEvent& event) override;

private:
	void OnKeyEvent(const zov::SEvent::SKeyInput& key);
	void OnMouseEvent(const zov::SEvent::SMouseInput& mouse);
};
