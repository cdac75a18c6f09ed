#pragma once

// Laboratory frames: a chain of sprites hanging one below the other at a
// random x, drifting together; a new member joins below the newest one as it
// comes up into view.
#include "AI/Backdrop/CForegroundAnim.h"

class CLabFrameForeground : public CForegroundAnim
{
public:
	void Play(int count) override;
	// The newest member of the chain, -1 when none.
	int GetCurrentSlot() const { return m_nCurrent; }

protected:
	void SetAnimInitPosition(int slot, float min, float max) override;
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
	// True when the current member's lower half reaches within 100 below the view.
	bool CurrentNearBottom(const zov::core::rect<float>& view) const;

	int m_nCurrent = -1;
};
