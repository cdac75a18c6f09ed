#pragma once

// Receiver of engine events; answering true consumes the event.
#include "SEvent.h"

namespace zov
{
class IEventReceiver
{
public:
	virtual ~IEventReceiver() = default;
	virtual bool OnEvent(const SEvent& event) = 0;
};
} // namespace zov
