#pragma once

// The engine's GUI: the element tree that receives input before the scene.
// Only the operations the device calls are declared so far.
#include "IEventReceiver.h"
#include "IReferenceCounted.h"

namespace zov::gui
{
class IGUIEnvironment : public virtual IReferenceCounted
{
public:
	~IGUIEnvironment() override = default;

	// Offers an input event to the hovered and focused elements; true when one consumed it.
	virtual bool postEventFromUser(const SEvent& event) = 0;
	// Where GUI events are reported.
	virtual void setUserEventReceiver(IEventReceiver* receiver) = 0;
};
} // namespace zov::gui
