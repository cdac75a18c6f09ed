#pragma once

// Laboratory balls: one at a time rises from below the view; the next one
// follows once the newest has come up, spaced by the interval. A negative
// count stops the chain until a later play. A ball is seen only once it has
// risen clear of the ground under it: it boils up out of the floor rather
// than over the floor's band and the counters drawn there.
#include "AI/Backdrop/CLabFrameForeground.h"

class CLabBallForeground final : public CLabFrameForeground
{
public:
	void Play(int count) override;
	bool IsShown(int slot) const override;

protected:
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
};
