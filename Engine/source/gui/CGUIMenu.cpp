/*
 * Lays out and runs a horizontal bar of menu items. recalculateSize gives each item an Offset and
 * Size, and getHRect turns these into the rectangles that draw paints. The layout also places the
 * drop-downs, so a change to item text, font or spacing needs recalculateSize again before the
 * rectangles are right. OnEvent moves the highlight, opens and closes drop-downs with the mouse,
 * and closes them when focus leaves the bar and its descendants.
 */
#include "gui/CGUIMenu.h"

#include "GUIElementAncestry.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"

#include <algorithm>

namespace zov::gui
{
CGUIMenu::CGUIMenu(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                   const core::rect<s32>& rectangle)
    : CGUIContextMenu(environment, parent, id, rectangle, false, true)
{
	setNotClipped(false);
	Type = EGUIT_MENU;
	// The items and the bar height depend on the font, so the bar takes its real size here rather
	// than from the rectangle passed in.
	recalculateSize();
}

// Lays the items out left to right, then sizes the bar, then places the drop-downs. With a spacing
// of 20, texts 30 and 40 wide get widths 50 and 60 and offsets 0 and 50. The drop-downs come last
// because they need the final offsets and bar width.
void CGUIMenu::recalculateSize()
{
	IGUIFont* font = menuFont();
	// Without a font no text can be measured, so item sizes and offsets stay as they were and only
	// the bar takes the skin's menu height, or 0 without a skin.
	if (!font)
	{
		if (Parent)
		{
			IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
			const s32 h = skin ? skin->getSize(EGDS_MENU_HEIGHT) : 0;
			setRelativePosition(core::rect<s32>(0, 0, Parent->getAbsolutePosition().LowerRightCorner.X, h));
		}
		return;
	}
	const s32 height = font->getDimension(L"A").Height + 5;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const s32 space = skin ? std::max(0, skin->getSize(EGDS_MENU_ITEM_SPACE)) : 20;
	s32 x = 0;
	for (SItem& item : Items)
	{
		// A separator has no width, so the next item starts at the same offset; draw skips it as
		// well.
		if (item.IsSeparator)
			item.Size = core::dimension2d<s32>(0, height);
		else
		{
			item.Size = font->getDimension(item.Text.c_str());
			item.Size.Width += space;
		}
		item.Offset = x;
		x += item.Size.Width;
	}
	// A bar with a parent spans the parent's width whatever its items need; without one it is as
	// wide as the items together.
	const s32 width = Parent ? Parent->getAbsolutePosition().getWidth() : x;
	setRelativePosition(core::rect<s32>(0, 0, width, height));

	for (SItem& item : Items)
		if (item.SubMenu)
		{
			const s32 w = item.SubMenu->getAbsolutePosition().getWidth();
			const s32 h = item.SubMenu->getAbsolutePosition().getHeight();
			// The drop-down keeps its own width: narrowing it on every layout of the
			// bar would make a saved and reloaded bar differ from the original.
			// It opens under its item, moved left where it would leave the bar's end.
			const s32 left = std::max(0, std::min(item.Offset, width - w));
			item.SubMenu->setRelativePosition(core::rect<s32>(left, height, left + w, height + h));
		}
}

core::rect<s32> CGUIMenu::getHRect(const SItem& i, const core::rect<s32>& absolute) const
{
	core::rect<s32> r = absolute;
	r.UpperLeftCorner.X += i.Offset;
	r.LowerRightCorner.X = r.UpperLeftCorner.X + i.Size.Width;
	return r;
}

core::rect<s32> CGUIMenu::getRect(const SItem& i, const core::rect<s32>& absolute) const
{
	return getHRect(i, absolute);
}

void CGUIMenu::updateAbsolutePosition()
{
	// The right edge is set before the base class works out the absolute rectangle, so the bar
	// follows a resized parent without a new item layout.
	if (Parent)
		DesiredRect.LowerRightCorner.X = Parent->getAbsolutePosition().getWidth();
	IGUIElement::updateAbsolutePosition();
}

bool CGUIMenu::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_GUI_EVENT:
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this)
		{
			// Focus moving into one of the bar's own drop-downs must not close it, so only an
			// element outside this subtree resets the menu.
			if (!isSelfOrDescendant(event.GUIEvent.Element, this))
			{
				closeAllSubMenus();
				Highlighted = -1;
			}
		}
		else if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUSED && event.GUIEvent.Caller == this)
		{
			if (!Parent)
				return false;
			Parent->bringToFront(this);
		}
		break;
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
		{
			if (!Environment->hasFocus(this))
				Environment->setFocus(this);
			if (Parent)
				Parent->bringToFront(this);
			// Read before highlight runs, so that it tells the state before this press. A press on
			// the bar while a drop-down was open therefore closes it again.
			const bool wasOpen = hasOpenSubMenu();
			// A press outside the bar's own area can still belong to an open drop-down, so it goes
			// to clickAt.
			if (AbsoluteClippingRect.isPointInside(p))
			{
				highlight(p, true);
				if (wasOpen)
					closeAllSubMenus();
			}
			else
			{
				// Choosing may remove this bar; hold it for the step.
				grab();
				clickAt(p);
				highlight(p, true);
				drop();
			}
			return true;
		}
		case EMIE_MOUSE_MOVED:
			// Without focus the pointer changes nothing. With it, highlight is told whether a
			// drop-down is already open, where a press passes true.
			if (Environment->hasFocus(this))
				highlight(p, hasOpenSubMenu());
			return true;
		default:
			break;
		}
		break;
	}
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIMenu::draw()
{
	IGUISkin* skin = prepareDraw();
	// Without a skin neither the bar nor its children are drawn.
	if (!skin)
		return;
	IGUIFont* font = LastFont;

	skin->draw3DToolBar(this, AbsoluteRect, &AbsoluteClippingRect);
	for (u32 i = 0; i < Items.size(); ++i)
	{
		const SItem& item = Items[i];
		if (item.IsSeparator)
			continue;
		const core::rect<s32> r = getRect(item, AbsoluteRect);
		// A thin rule between items keeps closely spaced labels apart.
		if (i > 0)
			skin->draw2DRectangle(this, skin->getColor(EGDC_3D_SHADOW),
			                      core::rect<s32>(r.UpperLeftCorner.X, r.UpperLeftCorner.Y + 3,
			                                      r.UpperLeftCorner.X + 1, r.LowerRightCorner.Y - 3),
			                      &AbsoluteClippingRect);
		// Highlighted is -1 when no item is marked; the signed comparison keeps that from matching
		// an index.
		const bool highlighted = static_cast<s32>(i) == Highlighted;
		if (highlighted && item.Enabled)
			skin->draw3DSunkenPane(this, skin->getColor(EGDC_3D_DARK_SHADOW), true, true, r,
			                       &AbsoluteClippingRect);
		const video::SColor color = itemTextColor(skin, item, highlighted);
		if (font)
			font->draw(item.Text.c_str(), r, color, true, true, &AbsoluteClippingRect);
	}
	IGUIElement::draw();
}
} // namespace zov::gui
