/*
 * Keeps a pixel offset into a column of equal rows and fills the panel with just the rows that
 * offset shows. Drags and the wheel go through SetOffset, which clamps, moves the bar and rebuilds
 * on a change. Press must come before Drag and Release, which otherwise do nothing or return -1.
 */
#include "QPM_Lite/QPMScrollList.h"

#include "QPM_Lite/QPMWidgets.h"

#include "gui/IGUIElement.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIScrollBar.h"

#include <algorithm>
#include <cmath>

using namespace zov;

QPMScrollList::QPMScrollList(QPMWidgets& widgets, gui::IGUIElement* parent, const Rect& r, Builder builder)
    : m_builder(std::move(builder))
{
	m_panel = widgets.Panel(parent, r);
	m_rows = widgets.Panel(m_panel, Rect(0, 0, r.getWidth() - kScrollBarWidth, r.getHeight()));
	m_bar = widgets.Gui()->addScrollBar(
	    false, Rect(r.getWidth() - kScrollBarWidth, 0, r.getWidth(), r.getHeight()), m_panel);
	m_bar->setMax(0);
	m_bar->setVisible(false);
}

int QPMScrollList::MaxOffset() const
{
	return std::max(0, m_count * m_rowHeight - m_panel->getRelativePosition().getHeight());
}

void QPMScrollList::SetRows(int count, int rowHeight)
{
	m_count = std::max(0, count);
	m_rowHeight = std::max(1, rowHeight);
	// A shorter list pulls the offset back: going from 20 rows of 44 to 10 in a height of 362
	// lowers the limit from 518 to 78.
	m_offset = std::clamp(m_offset, 0, MaxOffset());
	m_bar->setMax(MaxOffset());
	m_bar->setSmallStep(m_rowHeight);
	m_bar->setLargeStep(m_panel->getRelativePosition().getHeight());
	m_bar->setVisible(MaxOffset() > 0);
	Rebuild();
}

void QPMScrollList::SetOffset(int offset)
{
	const int clamped = std::clamp(offset, 0, MaxOffset());
	// The bar is matched before the early return, so it agrees with the offset even when no rows
	// need building.
	if (m_bar->getPos() != clamped)
		m_bar->setPos(clamped);
	if (clamped == m_offset)
		return;
	m_offset = clamped;
	Rebuild();
}

void QPMScrollList::Rebuild()
{
	while (!m_rows->getChildren().empty())
		(*m_rows->getChildren().begin())->remove();
	m_built = 0;
	if (m_count == 0)
		return;
	const int height = m_panel->getRelativePosition().getHeight();
	const int width = m_rows->getRelativePosition().getWidth();
	const int first = m_offset / m_rowHeight;
	// The last visible pixel picks the last row: offset 50, height 362 and rows of 44 give rows 1
	// to 9, with row 1 starting at -6.
	const int last = std::min(m_count - 1, (m_offset + height - 1) / m_rowHeight);
	for (int row = first; row <= last; ++row)
	{
		const int top = row * m_rowHeight - m_offset;
		m_builder(m_rows, row, Rect(0, top, width, top + m_rowHeight));
		++m_built;
	}
}

bool QPMScrollList::Press(float x, float y)
{
	const core::position2d<s32> at{s32(x), s32(y)};
	// The scroll bar takes its own presses.
	if (m_bar->isVisible() && m_bar->getAbsolutePosition().isPointInside(at))
		return m_pressed = false;
	m_pressed = m_panel->isVisible() && m_panel->getAbsolutePosition().isPointInside(at);
	m_pressX = x;
	m_pressY = y;
	m_travel = 0;
	return m_pressed;
}

void QPMScrollList::Drag(float previousY, float y)
{
	if (!m_pressed)
		return;
	// The furthest distance is kept, so a drag that returns to its start is not taken for a tap.
	m_travel = std::max(m_travel, std::fabs(y - m_pressY));
	SetOffset(m_offset + int(std::lround(previousY - y)));
}

int QPMScrollList::Release(float x, float y)
{
	if (!m_pressed)
		return -1;
	m_pressed = false;
	m_travel = std::max({m_travel, std::fabs(y - m_pressY), std::fabs(x - m_pressX)});
	return m_travel < kTapSlop ? RowAt(y) : -1;
}

void QPMScrollList::Wheel(float steps)
{
	// Positive steps scroll towards the top, half a row each.
	SetOffset(m_offset - int(std::lround(steps * float(m_rowHeight) / 2)));
}

int QPMScrollList::RowAt(float y) const
{
	// Division rounds towards zero, so a point just above row 0 would give row 0; the sign of
	// inside rules it out.
	const int inside = int(y) - m_panel->getAbsolutePosition().UpperLeftCorner.Y + m_offset;
	const int row = inside / m_rowHeight;
	return inside >= 0 && row < m_count ? row : -1;
}
