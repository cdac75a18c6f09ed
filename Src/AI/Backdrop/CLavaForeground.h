#pragma once

// Lava bubbles: placed and moved like clouds, but kept filled and retired by
// their offsets within the view, with a narrow margin.
#include "AI/Backdrop/CCloudForeground.h"

class CLavaForeground final : public CCloudForeground
{
protected:
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
};
