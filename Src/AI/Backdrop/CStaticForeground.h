#pragma once

// A still overlay: one sprite kept playing at the centre of the screen.
#include "AI/Backdrop/CForegroundAnim.h"

class CStaticForeground final : public CForegroundAnim
{
public:
	void Draw() override;

protected:
	void SetAnimInitPosition(int, float, float) override {}
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
	void UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms) override;
};
