/*
 * Keeps the items of a popup menu, lays them out in a column, and turns mouse moves and releases
 * into highlights, opened submenus and selection events. A move runs through highlight, which
 * stores an index in Highlighted; a release runs through sendClick, which acts on that stored
 * index instead of searching again. Both descend into an open submenu before looking at their own
 * items. Hit testing and drawing share the offsets and sizes computed by recalculateSize, so edits
 * that affect the layout end by calling it. Items hold references to their submenus and give them
 * up on removal or destruction.
 */
#include "gui/CGUIContextMenu.h"

#include "GUIAttributeParts.h"
#include "GUIElementAncestry.h"
#include "GUIEvents.h"
#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "gui/IGUISpriteBank.h"
#include "io/IAttributes.h"
#include "os/Timer.h"

#include <algorithm>

namespace zov::gui
{
CGUIContextMenu::CGUIContextMenu(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                                 const core::rect<s32>& rectangle, bool getFocus, bool allowFocus)
    : IGUIContextMenu(EGUIT_CONTEXT_MENU, environment, parent, id, rectangle),
      Position(rectangle.UpperLeftCorner), AllowFocus(allowFocus)
{
	recalculateSize();
	if (getFocus && Environment)
		Environment->setFocus(this);
	setNotClipped(true);
}

CGUIContextMenu::~CGUIContextMenu()
{
	for (SItem& item : Items)
		if (item.SubMenu)
			item.SubMenu->drop();
	if (LastFont)
		LastFont->drop();
}

IGUIFont* CGUIContextMenu::menuFont() const
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	return skin ? skin->getFont(EGDF_MENU) : nullptr;
}

// LastFont is a held reference, so its address cannot be reused by another font while it is
// stored, and equal pointers really mean an unchanged font. The result tells prepareDraw whether
// the item sizes are stale.
bool CGUIContextMenu::refreshFont()
{
	IGUIFont* font = menuFont();
	if (font == LastFont)
		return false;
	replaceHeld(LastFont, font);
	return true;
}

// Returns null for a hidden menu or a missing skin, which draw takes as nothing to paint. A
// changed font forces a new layout here, so the item rectangles already fit LastFont when draw
// reads them.
IGUISkin* CGUIContextMenu::prepareDraw()
{
	if (!IsVisible)
		return nullptr;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (skin && refreshFont())
		recalculateSize();
	return skin;
}

video::SColor CGUIContextMenu::itemTextColor(const IGUISkin* skin, const SItem& item, bool highlighted)
{
	return skin->getColor(!item.Enabled ? EGDC_GRAY_TEXT
	                                    : (highlighted ? EGDC_HIGH_LIGHT_TEXT : EGDC_BUTTON_TEXT));
}

void CGUIContextMenu::clickAt(const core::position2d<s32>& p)
{
	// Results 0 (nothing chosen) and 1 (item selected) both give up the focus, while 2 keeps it,
	// so a click on a disabled item, a separator or a submenu entry leaves the menu open.
	const u32 t = sendClick(p);
	if ((t == 0 || t == 1) && Environment && Environment->hasFocus(this))
		Environment->removeFocus(this);
}

// A null text is what marks a separator. The returned index shifts down by one whenever an earlier
// item is removed, so callers must not keep it across removals.
u32 CGUIContextMenu::addItem(const wchar_t* text, s32 commandId, bool enabled, bool hasSubMenu, bool checked)
{
	SItem item;
	item.Text = text;
	item.IsSeparator = text == nullptr;
	item.Enabled = enabled;
	item.Checked = checked;
	item.CommandId = commandId;
	if (hasSubMenu)
	{
		// The reference from new belongs to the item and is dropped with it. The rectangle is
		// provisional: given a font, the submenu's own constructor sizes an empty menu to 100 by
		// 10, and recalculateSize below places it beside its item.
		item.SubMenu =
		    new CGUIContextMenu(Environment, this, commandId, core::rect<s32>(0, 0, 100, 100), false, false);
		item.SubMenu->setVisible(false);
	}
	Items.push_back(item);
	recalculateSize();
	return static_cast<u32>(Items.size() - 1);
}

void CGUIContextMenu::addSeparator()
{
	addItem(nullptr, -1, true, false, false);
}

const wchar_t* CGUIContextMenu::getItemText(u32 idx) const
{
	return idx < Items.size() ? Items[idx].Text.c_str() : nullptr;
}

void CGUIContextMenu::setItemText(u32 idx, const wchar_t* text)
{
	if (idx >= Items.size())
		return;
	Items[idx].Text = text;
	recalculateSize();
}

bool CGUIContextMenu::isItemEnabled(u32 idx) const
{
	return idx < Items.size() && Items[idx].Enabled;
}

void CGUIContextMenu::setItemEnabled(u32 idx, bool enabled)
{
	if (idx < Items.size())
		Items[idx].Enabled = enabled;
}

void CGUIContextMenu::setItemChecked(u32 idx, bool checked)
{
	if (idx < Items.size())
		Items[idx].Checked = checked;
}

bool CGUIContextMenu::isItemChecked(u32 idx) const
{
	return idx < Items.size() && Items[idx].Checked;
}

void CGUIContextMenu::removeItem(u32 idx)
{
	if (idx >= Items.size())
		return;
	if (Items[idx].SubMenu)
		Items[idx].SubMenu->drop();
	Items.erase(Items.begin() + idx);
	recalculateSize();
}

void CGUIContextMenu::removeAllItems()
{
	for (SItem& item : Items)
		if (item.SubMenu)
			item.SubMenu->drop();
	Items.clear();
	recalculateSize();
}

// A bad index yields -1, which is also the id that addSeparator stores, so the result alone does
// not tell the two apart.
s32 CGUIContextMenu::getItemCommandId(u32 idx) const
{
	return idx < Items.size() ? Items[idx].CommandId : -1;
}

void CGUIContextMenu::setItemCommandId(u32 idx, s32 id)
{
	if (idx < Items.size())
		Items[idx].CommandId = id;
}

IGUIContextMenu* CGUIContextMenu::getSubMenu(u32 idx) const
{
	return idx < Items.size() ? Items[idx].SubMenu : nullptr;
}

// Attaches an existing menu to an item, or detaches the current one when menu is null. An index
// past the end is ignored.
void CGUIContextMenu::setSubMenu(u32 index, CGUIContextMenu* menu)
{
	if (index >= Items.size())
		return;
	replaceHeld(Items[index].SubMenu, menu);
	if (menu)
	{
		menu->setVisible(false);
		// Cleared before the focus moves, because OnEvent removes a menu that loses the focus
		// while AllowFocus is set, and that would tear the submenu away just as it is attached.
		menu->AllowFocus = false;
		if (Environment && Environment->hasFocus(menu))
			Environment->setFocus(this);
	}
	recalculateSize();
}

// The receiver is handed down the whole submenu tree; sendClick falls back to it in a menu that
// has no Parent.
void CGUIContextMenu::setEventParent(IGUIElement* parent)
{
	EventParent = parent;
	for (SItem& item : Items)
		if (item.SubMenu)
			item.SubMenu->setEventParent(parent);
}

void CGUIContextMenu::closeAllSubMenus()
{
	for (SItem& item : Items)
		if (item.SubMenu)
			item.SubMenu->setVisible(false);
}

bool CGUIContextMenu::hasOpenSubMenu() const
{
	for (const SItem& item : Items)
		if (item.SubMenu && item.SubMenu->isVisible())
			return true;
	return false;
}

// Showing and hiding both start from a clean state with no highlight and closed submenus. Closing
// goes through setVisible of each submenu, so deeper levels are reset as well.
void CGUIContextMenu::setVisible(bool visible)
{
	Highlighted = -1;
	HighlightTime = os::Timer::getTime();
	closeAllSubMenus();
	IGUIElement::setVisible(visible);
}

// Stacks the items from y = 3 and derives the menu's size from them. Items 20, 10 and 20 high get
// the offsets 3, 23 and 33 and leave y at 53, so the menu is 58 high. A text 80 wide asks for 120;
// the width never falls below 100. Without a font the old layout stays until prepareDraw notices
// one.
void CGUIContextMenu::recalculateSize()
{
	IGUIFont* font = menuFont();
	if (!font)
		return;
	s32 width = 100;
	s32 y = 3;
	for (SItem& item : Items)
	{
		if (item.IsSeparator)
			item.Size = core::dimension2d<s32>(100, 10);
		else
		{
			item.Size = font->getDimension(item.Text.c_str());
			item.Size.Width += 40;
			width = std::max(width, item.Size.Width);
		}
		item.Offset = y;
		y += item.Size.Height;
	}
	const s32 height = std::max(y + 5, 10);
	const core::position2d<s32> corner = RelativeRect.UpperLeftCorner;
	setRelativePosition(core::rect<s32>(corner.X, corner.Y, corner.X + width, corner.Y + height));

	// Submenus need a second pass because the final width is known only after the last item is
	// measured. They keep their own size and overlap this menu's right edge by 5.
	for (SItem& item : Items)
		if (item.SubMenu)
		{
			const s32 w = item.SubMenu->getAbsolutePosition().getWidth();
			const s32 h = item.SubMenu->getAbsolutePosition().getHeight();
			item.SubMenu->setRelativePosition(
			    core::rect<s32>(width - 5, item.Offset, width - 5 + w, item.Offset + h));
		}
}

// Takes the whole width of the menu, so the pointer hits an item beside its text too.
core::rect<s32> CGUIContextMenu::getHRect(const SItem& i, const core::rect<s32>& absolute) const
{
	core::rect<s32> r = absolute;
	r.UpperLeftCorner.Y += i.Offset;
	r.LowerRightCorner.Y = r.UpperLeftCorner.Y + i.Size.Height;
	return r;
}

// Leaves 20 of the 40 extra units from recalculateSize on the left for the check mark; the other
// 20 stay on the right for the submenu arrow.
core::rect<s32> CGUIContextMenu::getRect(const SItem& i, const core::rect<s32>& absolute) const
{
	core::rect<s32> r = getHRect(i, absolute);
	r.UpperLeftCorner.X += 20;
	return r;
}

// Returns whether the point hit an item here or in an open submenu, and updates Highlighted along
// the way. With canOpenSubMenu false it still closes submenus of other items but opens none.
bool CGUIContextMenu::highlight(const core::position2d<s32>& p, bool canOpenSubMenu)
{
	s32 openMenu = -1;
	for (u32 i = 0; i < Items.size(); ++i)
		if (Items[i].SubMenu && Items[i].SubMenu->isVisible())
		{
			openMenu = static_cast<s32>(i);
			break;
		}
	// The open submenu is asked first since it overlaps this menu. If it takes the point, the item
	// that leads to it stays highlighted here, which keeps the path visible.
	if (openMenu != -1 && Items[openMenu].SubMenu->highlight(p, canOpenSubMenu))
	{
		Highlighted = openMenu;
		HighlightTime = os::Timer::getTime();
		return true;
	}
	for (u32 i = 0; i < Items.size(); ++i)
		if (getHRect(Items[i], AbsoluteRect).isPointInside(p))
		{
			Highlighted = static_cast<s32>(i);
			HighlightTime = os::Timer::getTime();
			// Closing the other submenus before opening this one keeps at most one open, which the
			// search above and sendClick rely on when they stop at the first visible submenu.
			for (u32 j = 0; j < Items.size(); ++j)
				if (Items[j].SubMenu && j != i)
					Items[j].SubMenu->setVisible(false);
			if (canOpenSubMenu && Items[i].SubMenu)
				Items[i].SubMenu->setVisible(true);
			return true;
		}
	// Off the items, the highlight falls back to the item whose submenu is open, or to -1 when
	// none is.
	Highlighted = openMenu;
	return false;
}

// Returns 0 when the click chose nothing, 1 when an item was selected, and 2 when it landed on an
// item that cannot be chosen. A nonzero answer from the open submenu is final; on 0 this menu
// tries the point itself.
u32 CGUIContextMenu::sendClick(const core::position2d<s32>& p)
{
	for (SItem& item : Items)
		if (item.SubMenu && item.SubMenu->isVisible())
		{
			const u32 t = item.SubMenu->sendClick(p);
			if (t != 0)
				return t;
			break;
		}
	if (!isPointInside(p))
		return 0;
	// Highlighted can be -1, or point past the end when items were removed since the last mouse
	// move.
	if (Highlighted < 0 || static_cast<u32>(Highlighted) >= Items.size())
		return 0;
	const SItem& item = Items[Highlighted];
	if (!item.Enabled || item.IsSeparator || item.SubMenu)
		return 2;
	IGUIElement* receiver = Parent ? Parent : EventParent;
	// Nothing of the item is read after this call, since the receiver may change the menu while
	// handling the event.
	sendGUIEvent(receiver, this, GUIEV_MENU_ITEM_SELECTED);
	return 1;
}

bool CGUIContextMenu::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_GUI_EVENT:
		// Focus moving to an element inside this menu does not count as leaving it. Otherwise the
		// menu removes itself, after noting its parent as the event receiver for itself and its
		// submenus. It returns at once because remove() may have released the last reference.
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this &&
		    !isSelfOrDescendant(event.GUIEvent.Element, this) && AllowFocus)
		{
			IGUIElement* parent = Parent;
			EventParent = parent;
			setEventParent(parent);
			remove();
			return false;
		}
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUSED && event.GUIEvent.Caller == this && !AllowFocus)
			return true;
		break;
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_LEFT_UP:
		{
			// Choosing may remove this menu; hold it for the step.
			grab();
			clickAt(p);
			drop();
			return true;
		}
		case EMIE_MOUSE_MOVED:
			// Moves are consumed even without the focus, but then leave the highlight alone.
			if (Environment && Environment->hasFocus(this))
				highlight(p, true);
			return true;
		case EMIE_LMOUSE_PRESSED_DOWN:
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

void CGUIContextMenu::draw()
{
	// Must come first: it refreshes LastFont and the layout that the rest of this method reads.
	IGUISkin* skin = prepareDraw();
	if (!skin)
		return;
	IGUIFont* font = LastFont;
	IGUISpriteBank* bank = skin->getSpriteBank();

	skin->draw3DMenuPane(this, AbsoluteRect, nullptr);
	const s32 l = AbsoluteRect.UpperLeftCorner.X;
	const s32 t = AbsoluteRect.UpperLeftCorner.Y;
	const s32 r = AbsoluteRect.LowerRightCorner.X;
	const u32 now = os::Timer::getTime();
	for (u32 i = 0; i < Items.size(); ++i)
	{
		const SItem& item = Items[i];
		if (item.IsSeparator)
		{
			// A separator is two lines, each one unit high, at offsets 3 and 4 of its 10 units: a
			// shadow with a highlight right below it.
			skin->draw2DRectangle(this, skin->getColor(EGDC_3D_SHADOW),
			                      core::rect<s32>(l + 5, t + item.Offset + 3, r - 5, t + item.Offset + 4));
			skin->draw2DRectangle(this, skin->getColor(EGDC_3D_HIGH_LIGHT),
			                      core::rect<s32>(l + 5, t + item.Offset + 4, r - 5, t + item.Offset + 5));
			continue;
		}
		const core::rect<s32> text = getRect(item, AbsoluteRect);
		const bool highlighted = static_cast<s32>(i) == Highlighted;
		if (highlighted && item.Enabled)
			skin->draw2DRectangle(
			    this, skin->getColor(EGDC_HIGH_LIGHT),
			    core::rect<s32>(l + 5, text.UpperLeftCorner.Y, r - 5, text.LowerRightCorner.Y));
		const video::SColor color = itemTextColor(skin, item, highlighted);
		if (font)
			font->draw(item.Text.c_str(), text, color, false, true);
		if (!bank)
			continue;
		const s32 cy = (text.UpperLeftCorner.Y + text.LowerRightCorner.Y) / 2;
		// Only the highlighted item gets real times, so its icons animate from the moment of
		// highlighting; the others stay at time zero.
		const u32 start = highlighted ? HighlightTime : 0;
		const u32 current = highlighted ? now : 0;
		// The arrow is centred 7.5 units inside the right edge and the check mark 7.5 left of the
		// text, rounded down. For a text rectangle from 120 to 300 that gives 292 and 112.
		if (item.SubMenu)
			bank->draw2DSprite(skin->getIcon(EGDI_CURSOR_RIGHT),
			                   core::position2d<s32>((2 * text.LowerRightCorner.X - 15) / 2, cy), nullptr,
			                   color, start, current, highlighted, true);
		if (item.Checked)
			bank->draw2DSprite(skin->getIcon(EGDI_CHECK_BOX_CHECKED),
			                   core::position2d<s32>((2 * text.UpperLeftCorner.X - 15) / 2, cy), nullptr,
			                   color, start, current, highlighted, true);
	}
	IGUIElement::draw();
}

void CGUIContextMenu::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUIContextMenu::serializeAttributes(out, options);
	if (!out)
		return;
	out->addPosition2d("Position", Position);
	if (Parent && (Parent->getType() == EGUIT_CONTEXT_MENU || Parent->getType() == EGUIT_MENU))
	{
		const auto* menu = static_cast<const IGUIContextMenu*>(Parent);
		// Finds which of the parent's items owns this menu. If none does, i ends at the item
		// count, an index that setSubMenu ignores on loading.
		u32 i = 0;
		while (i < menu->getItemCount() && menu->getSubMenu(i) != this)
			++i;
		out->addInt("ParentItem", static_cast<s32>(i));
	}
	out->addInt("ItemCount", static_cast<s32>(Items.size()));
	for (u32 i = 0; i < Items.size(); ++i)
	{
		const SItem& item = Items[i];
		out->addBool(numbered("IsSeparator", i).c_str(), item.IsSeparator);
		if (item.IsSeparator)
			continue;
		out->addString(numbered("Text", i).c_str(), item.Text.c_str());
		out->addInt(numbered("CommandID", i).c_str(), item.CommandId);
		out->addBool(numbered("Enabled", i).c_str(), item.Enabled);
	}
}

void CGUIContextMenu::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IGUIContextMenu::deserializeAttributes(in, options);
	if (!in)
		return;
	Position = in->getAttributeAsPosition2d("Position");
	if (Parent && (Parent->getType() == EGUIT_CONTEXT_MENU || Parent->getType() == EGUIT_MENU))
		if (auto* menu = dynamic_cast<CGUIContextMenu*>(Parent))
		{
			// The parent's items must be loaded by now, because setSubMenu ignores an index past
			// its end.
			const s32 index = in->getAttributeAsInt("ParentItem");
			if (index >= 0)
				menu->setSubMenu(static_cast<u32>(index), this);
		}
	removeAllItems();
	// Each item is at least one attribute: a larger count is a damaged file.
	const s32 stored = in->getAttributeAsInt("ItemCount");
	// A negative count becomes 0, and a count of 5000 with 12 attributes present becomes 12. Items
	// are added without submenus, as a submenu attaches itself through ParentItem when it is
	// loaded.
	const u32 count = std::min<u32>(stored > 0 ? static_cast<u32>(stored) : 0u, in->getAttributeCount());
	for (u32 i = 0; i < count; ++i)
	{
		if (in->getAttributeAsBool(numbered("IsSeparator", i).c_str()))
			addSeparator();
		else
			addItem(in->getAttributeAsStringW(numbered("Text", i).c_str()).c_str(),
			        in->getAttributeAsInt(numbered("CommandID", i).c_str()),
			        in->getAttributeAsBool(numbered("Enabled", i).c_str()), false,
			        in->getAttributeAsBool(numbered("Checked", i).c_str()));
	}
	recalculateSize();
}
} // namespace zov::gui
