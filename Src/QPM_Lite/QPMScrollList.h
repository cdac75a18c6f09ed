#pragma once
// A clipped panel of equal rows that scrolls by drags, by the wheel and by its
// scroll bar. Only the rows that show are built (by the page's builder) and
// they are built again whenever the offset or the rows change.
#include "core/rect.h"

#include <functional>

namespace zov::gui
{
class IGUIElement;
class IGUIScrollBar;
} // namespace zov::gui

class QPMWidgets;

class QPMScrollList
{
public:
	using Rect = zov::core::rect<zov::s32>;
	// Builds row r into the parent at the rectangle (the parent's space).
	using Builder = std::function<void(zov::gui::IGUIElement* parent, int row, const Rect& at)>;
	static constexpr int kScrollBarWidth = 6;
	// A drag moving less than this is a tap.
	static constexpr float kTapSlop = 15;

	QPMScrollList(QPMWidgets& widgets, zov::gui::IGUIElement* parent, const Rect& r, Builder builder);

	void SetRows(int count, int rowHeight);
	void Rebuild();
	void SetOffset(int offset);
	int Offset() const { return m_offset; }
	int MaxOffset() const;
	int BuiltRows() const { return m_built; }
	zov::gui::IGUIScrollBar* ScrollBar() const { return m_bar; }
	zov::gui::IGUIElement* Panel() const { return m_panel; }

	// Touches in the page's space: true when the press began in the panel
	// (not on its scroll bar, which the GUI moves).
	bool Press(float x, float y);
	void Drag(float previousY, float y);
	// The row a press that did not move taps, else -1.
	int Release(float x, float y);
	void Wheel(float steps);

private:
	int RowAt(float y) const;

	Builder m_builder;
	zov::gui::IGUIElement* m_panel;
	zov::gui::IGUIElement* m_rows;
	zov::gui::IGUIScrollBar* m_bar;
	int m_count = 0, m_rowHeight = 1, m_offset = 0, m_built = 0;
	bool m_pressed = false;
	float m_pressX = 0, m_pressY = 0, m_travel = 0;
};
