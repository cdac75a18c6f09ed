/*
 * Builds a horizontal bar that spans its parent's width and holds a row of buttons. The
 * constructor finds a free strip below the full-width elements at the parent's top, and
 * updateAbsolutePosition re-stretches the bar whenever the layout is recomputed. Buttons are laid
 * out left to right through ButtonX, the running right edge that addButton advances on each call,
 * so call order is screen order.
 */
#include "gui/CGUIToolBar.h"

#include "gui/CGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "video/ITexture.h"

namespace zov::gui
{
CGUIToolBar::CGUIToolBar(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                         const core::rect<s32>& rectangle)
    : IGUIToolBar(environment, parent, id, rectangle)
{
	s32 y = 0;
	s32 w = 100;
	if (Parent)
	{
		w = Parent->getAbsolutePosition().getWidth();
		for (const IGUIElement* child : Parent->getChildren())
		{
			const core::rect<s32>& r = child->getAbsolutePosition();
			// Only a child touching both side edges pushes the bar down. With w 800, a child at
			// (0, 0, 800, 20) moves y from 0 to 20, and a later one at (0, 20, 800, 44) moves it
			// to 44. The single pass depends on the children's order.
			if (r.UpperLeftCorner.X == 0 && r.LowerRightCorner.X == w && r.UpperLeftCorner.Y <= y)
				y = r.LowerRightCorner.Y;
		}
	}
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const s32 height = skin ? skin->getSize(EGDS_MENU_HEIGHT) : 0;
	setRelativePosition(core::rect<s32>(0, y, w, y + height));
}

void CGUIToolBar::updateAbsolutePosition()
{
	if (Parent)
	{
		// Must precede the base call, which derives the absolute rectangle from DesiredRect.
		DesiredRect.UpperLeftCorner.X = 0;
		DesiredRect.LowerRightCorner.X = Parent->getAbsolutePosition().getWidth();
	}
	IGUIElement::updateAbsolutePosition();
}

bool CGUIToolBar::OnEvent(const SEvent& event)
{
	if (IsEnabled && event.EventType == EET_MOUSE_INPUT_EVENT &&
	    event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN &&
	    AbsoluteClippingRect.isPointInside(core::position2d<s32>(event.MouseInput.X, event.MouseInput.Y)))
		return true;
	return IGUIElement::OnEvent(event);
}

void CGUIToolBar::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;
	skin->draw3DToolBar(this, AbsoluteRect, &AbsoluteClippingRect);
	IGUIElement::draw();
}

IGUIButton* CGUIToolBar::addButton(s32 id, const wchar_t* text, const wchar_t* tooltiptext,
                                   video::ITexture* img, video::ITexture* pressedimg, bool isPushButton,
                                   bool useAlphaChannel)
{
	ButtonX += 3;
	// An image gives the button its size; without one, the caption does.
	core::dimension2d<s32> content(0, 0);
	if (img)
	{
		const auto size = img->getOriginalSize();
		content = core::dimension2d<s32>(static_cast<s32>(size.Width), static_cast<s32>(size.Height));
	}
	else
	{
		IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
		IGUIFont* font = skin ? skin->getFont(EGDF_DEFAULT) : nullptr;
		if (font && text)
			content = font->getDimension(text);
	}
	// With ButtonX at 5 and a 16x16 image, the gap makes it 8, the rectangle is (8, 2, 32, 24) and
	// ButtonX ends at 32.
	const core::rect<s32> r(ButtonX, 2, ButtonX + content.Width + 8, content.Height + 8);
	ButtonX += content.Width + 8;

	IGUIButton* button = new CGUIButton(Environment, this, id, r);
	// The bar, as parent, keeps its own reference, so the returned pointer is borrowed and callers
	// must not drop it.
	button->drop();
	if (text)
		button->setText(text);
	if (tooltiptext)
		button->setToolTipText(tooltiptext);
	if (img)
		button->setImage(img);
	if (pressedimg)
		button->setPressedImage(pressedimg);
	if (isPushButton)
		button->setIsPushButton(true);
	if (useAlphaChannel)
		button->setUseAlphaChannel(true);
	return button;
}
} // namespace zov::gui
