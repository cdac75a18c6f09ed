#pragma once

// Floating clouds: spread across the view at start, they move freely with
// their drift and are kept until well beyond the view.
#include "AI/Backdrop/CCloudForeground.h"

class CFloatCloudForeground final : public CCloudForeground
{
public:
	void Play(int count) override;

protected:
	void SetAnimInitPosition(int slot, float min, float max) override;
	bool CheckInactive(int slot) override;
	void UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms) override
	{
		CForegroundAnim::UpdateAnimPosition(slot, velocity, ms);
	}
};
