#pragma once

// Clouds streaming past at heights tied to the bottom of the view: sprites
// below the still line (the depth factor) drift with the wind, those above
// it against, so the layer reads as depth.
#include "AI/Backdrop/CForegroundAnim.h"

class CCloudForeground : public CForegroundAnim
{
protected:
	void SetAnimInitPosition(int slot, float min, float max) override;
	void UpdateAnimBuffer() override;
	bool CheckInactive(int slot) override;
	void UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms) override;

	// The sprite's offset from the view's left edge and its height above the
	// bottom, drawn in the position range, and its drift for that height.
	void PlaceAtRightEdge(int slot, float min, float max, const zov::core::rect<float>& view);
	// Width of the first frame of the slot's current animation.
	float CurrentFrameWidth(int slot) const;
	// Starts a slot at offset x from the view's left edge (nothing when all are busy).
	void StartAtOffset(float offsetX, const zov::core::rect<float>& view);
};
