#pragma once

// Laboratory balls: one at a time rises from below the view; the next one
// follows once the newest has come up, spaced by the interval. A negative
// count stops the chain until a later play.
#include "AI/Backdrop/CLabFrameForeground.h"

class CLabBallForeground final : public CLabFrameForeground
{
public:
	void Play(int count) override;

protected:
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
};
