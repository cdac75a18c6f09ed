#pragma once
// The engine events' first stop: the open catalog's pages take typed text,
// keys and the wheel; once it exists, the level editor sees key, mouse and
// GUI events and holds those that land on its windows.
#include "Common/Input/IEventFront.h"

class StageEventFront final : public IEventFront
{
public:
	Route Take(const zov::SEvent& event) override;
};
