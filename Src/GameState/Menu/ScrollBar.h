#pragma once
// A horizontal slider of the settings pages: a knob dragged by touch (or
// nudged by the left and right keys while dragged) over a filled track.
#include "Utility/AnimObject2D.h"

#include <memory>

class ScrollBar
{
public:
	// False when the sprite cannot be loaded.
	bool Init(int x, int y);
	void Update();
	void Draw();
	// The value range in logical points.
	float GetBarWidth() const;
	// Clamped to 0..bar width.
	void SetValue(int v);
	int GetValue() const { return m_nValue; }
	bool IsDragging() const { return m_bDragging; }

	int m_nValue = 0;
	int m_nX = 0;
	int m_nY = 0;
	std::unique_ptr<AnimObject2D> m_pSprite;
	bool m_bDragging = false;
	int m_nLastTouchX = 0;
};
