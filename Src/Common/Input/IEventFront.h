#pragma once
// What sees the engine's events before the game's input devices: the open
// promotion catalog and the level editor. The top of the game installs one
// into ExampleEventReceiver.
#include "IEventReceiver.h"

class IEventFront
{
public:
	enum class Route
	{
		Game,  // the front leaves it: the game's devices get it
		Taken, // the front used it: the event is handled
		Held,  // the front keeps it from the game: the event is not handled
	};

	virtual ~IEventFront() = default;
	virtual Route Take(const zov::SEvent& event) = 0;
};
