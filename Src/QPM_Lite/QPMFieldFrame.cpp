/*
 * Draws a field's rim, and a face and divider when its look has them, from plain rectangles. Each
 * draw asks Lit afresh which rim colour applies, so no change of focus or press has to be reported
 * to the frame.
 */
#include "QPM_Lite/QPMFieldFrame.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "video/IVideoDriver.h"

using namespace zov;

namespace
{
// The art's neutrals: ink, paper and the hero's amber.
const video::SColor kFieldInk(0xFF1D1A24), kPaper(0xFFF4EFE6), kAmber(0xFFF0A202);
} // namespace

QPMFieldFrame::Look QPMFieldFrame::Input()
{
	return Look{kPaper, kAmber, 1, std::nullopt};
}

QPMFieldFrame::Look QPMFieldFrame::Chooser(int openingEnd)
{
	return Look{kFieldInk, kAmber, 2, kPaper, openingEnd};
}

// The frame keeps litBy and pressedBy as plain pointers and reads them at each draw, so both must
// live as long as it is drawn.
QPMFieldFrame::QPMFieldFrame(gui::IGUIEnvironment* gui, gui::IGUIElement* parent, const Rect& r,
                             const Look& look, gui::IGUIElement* litBy, gui::IGUIButton* pressedBy)
    : IGUIElement(gui::EGUIT_ELEMENT, gui, parent, -1, r), m_look(look), m_litBy(litBy),
      m_pressedBy(pressedBy)
{
	// The rim may stand a little outside the field it frames.
	setNotClipped(true);
	// The frame stays out of the tab order, so the keyboard reaches the field itself.
	setTabStop(false);
	updateAbsolutePosition();
}

bool QPMFieldFrame::Lit() const
{
	if (m_pressedBy && m_pressedBy->isPressed())
		return true;
	return m_litBy && Environment && Environment->hasFocus(m_litBy);
}

void QPMFieldFrame::draw()
{
	if (!IsVisible || !Environment)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();
	if (!driver)
		return;
	const Rect& r = AbsoluteRect;
	const Rect* clip = &AbsoluteClippingRect;
	const s32 t = m_look.thickness;
	// A box too small for its rim and a little inside is not painted: at thickness 2 it must be
	// more than 6 px each way.
	if (r.getWidth() > 2 * t + 2 && r.getHeight() > 2 * t + 2)
	{
		const s32 l = r.UpperLeftCorner.X, top = r.UpperLeftCorner.Y, rt = r.LowerRightCorner.X,
		          b = r.LowerRightCorner.Y;
		if (m_look.face)
			driver->draw2DRectangle(*m_look.face, Rect(l + t, top + t, rt - t, b - t), clip);
		const video::SColor rim = Lit() ? m_look.litRim : m_look.rim;
		// The edges stop one pixel short of each corner, which reads as rounded.
		driver->draw2DRectangle(rim, Rect(l + 1, top, rt - 1, top + t), clip);
		driver->draw2DRectangle(rim, Rect(l + 1, b - t, rt - 1, b), clip);
		driver->draw2DRectangle(rim, Rect(l, top + 1, l + t, b - 1), clip);
		driver->draw2DRectangle(rim, Rect(rt - t, top + 1, rt, b - 1), clip);
		// The divider must fall between the two side rims. The default 0 fails the first test and
		// draws no line; 30 in a field 200 wide puts it 30 px from the right edge.
		if (m_look.divider > t && m_look.divider < r.getWidth() - t)
		{
			const s32 x = rt - m_look.divider;
			driver->draw2DRectangle(rim, Rect(x, top + t + 3, x + 1, b - t - 3), clip);
		}
	}
	// The base class still draws the children, even when the frame itself was too small to paint.
	IGUIElement::draw();
}
