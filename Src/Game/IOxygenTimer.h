#pragma once
// What the HUD reads of a submarine whose oxygen time it shows.
class IOxygenTimer
{
public:
	virtual ~IOxygenTimer() = default;
	virtual int GetRemainingTimeMs() const = 0;
};
