/*
 * Shows a scrollable list of text items with optional icons and reports selections to the parent.
 * Mouse and keyboard input changes Selected, after which recalculateScrollPos brings the row into
 * view and an event may be sent. Row height comes from the skin's font and, with the number of
 * items, sets the scroll bar's range in recalculateItemHeight. Changes to items, font or size must
 * therefore pass through that method. Drawing and hit testing share ItemHeight and the bar's
 * position.
 */
#include "gui/CGUIListBox.h"

#include "GUIAttributeParts.h"
#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "GUISkinFont.h"
#include "ReplaceHeld.h"
#include "gui/CGUIScrollBar.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "gui/IGUISpriteBank.h"
#include "io/IAttributes.h"
#include "os/Timer.h"

#include <algorithm>
#include <cmath>

namespace zov::gui
{
namespace
{
// Used both for a second click on the same row and for letters typed in a row.
constexpr u32 RepeatWindowMs = 500;
// The classic skin's scroll-bar width, used while no skin is set.
constexpr s32 FallbackScrollBarSize = 14;

// Folds the letters A to Z; other letters must match exactly.
wchar_t folded(wchar_t c)
{
	return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

s32 clampToInt(s64 v)
{
	return static_cast<s32>(std::clamp<s64>(v, -0x7fffffff, 0x7fffffff));
}

// The wheel value truncated toward zero, kept well inside the int range.
s32 wheelSteps(f32 wheel)
{
	// NaN is the one value unequal to itself. It is caught here because converting it to an
	// integer is undefined.
	if (!(wheel == wheel))
		return 0;
	// 1.9 gives 1 and -0.5 gives 0. The limit also leaves room for the caller to multiply by 10.
	return static_cast<s32>(std::clamp(wheel, -1e6f, 1e6f));
}
} // namespace

// Creates the scroll bar along the right edge, hidden at first; with a width of 200 and a bar of
// 14 it spans x 186 to 200. The bar is created here, and the destructor drops this reference.
CGUIListBox::CGUIListBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                         const core::rect<s32>& rectangle, bool clip, bool drawBack, bool moveOverSelect)
    : IGUIListBox(environment, parent, id, rectangle), DrawBack(drawBack), MoveOverSelect(moveOverSelect)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const s32 s = skin ? skin->getSize(EGDS_SCROLLBAR_SIZE) : FallbackScrollBarSize;
	const s32 w = RelativeRect.getWidth();
	const s32 h = RelativeRect.getHeight();
	ListScrollBar = new CGUIScrollBar(false, Environment, this, 0, core::rect<s32>(w - s, 0, w, h), !clip);
	ListScrollBar->setSubElement(true);
	ListScrollBar->setTabStop(false);
	ListScrollBar->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
	ListScrollBar->setVisible(false);
	ListScrollBar->setPos(0);

	setNotClipped(!clip);
	setTabStop(true);
	takeNextTabOrder();
	// Comes after the bar exists, because it ends in recalculateItemHeight, which sets the bar's
	// range and visibility.
	updateAbsolutePosition();
}

CGUIListBox::~CGUIListBox()
{
	if (ListScrollBar)
		ListScrollBar->drop();
	if (ItemFont)
		ItemFont->drop();
	if (SpriteBank)
		SpriteBank->drop();
}

const wchar_t* CGUIListBox::getListItem(u32 index) const
{
	return index < Items.size() ? Items[index].Text.c_str() : nullptr;
}

u32 CGUIListBox::addItem(const wchar_t* text, s32 icon)
{
	ListItem item;
	item.Text = text;
	item.Icon = icon;
	Items.push_back(item);
	recalculateItemHeight();
	recalculateItemWidth(icon);
	return static_cast<u32>(Items.size() - 1);
}

// Keeps the selection on the same item: with 5 selected, removing item 2 makes it 4. Removing the
// selected item clears the selection. No event is sent.
void CGUIListBox::removeItem(u32 index)
{
	if (index >= Items.size())
		return;
	if (static_cast<s32>(index) == Selected)
		Selected = -1;
	else if (static_cast<s32>(index) < Selected)
	{
		--Selected;
		LastSelectTime = os::Timer::getTime();
	}
	Items.erase(Items.begin() + index);
	recalculateItemHeight();
}

s32 CGUIListBox::getIcon(u32 index) const
{
	return index < Items.size() ? Items[index].Icon : -1;
}

// Existing items aren't measured again, so set the bank before adding items with icons if the icon
// column is to fit them.
void CGUIListBox::setSpriteBank(IGUISpriteBank* bank)
{
	if (bank == SpriteBank)
		return;
	replaceHeld(SpriteBank, bank);
}

void CGUIListBox::clear()
{
	Items.clear();
	// The column otherwise just grows, so emptying the list is what resets it.
	IconColumnWidth = 0;
	Selected = -1;
	if (ListScrollBar)
		ListScrollBar->setPos(0);
	recalculateItemHeight();
}

// An index outside the list clears the selection. The parent isn't told; callers that need an
// event send it themselves.
void CGUIListBox::setSelected(s32 index)
{
	Selected = index >= 0 && static_cast<u32>(index) < Items.size() ? index : -1;
	LastSelectTime = os::Timer::getTime();
	recalculateScrollPos();
}

void CGUIListBox::setItemOverrideColor(u32 index, video::SColor color)
{
	if (index >= Items.size())
		return;
	for (ListItem::Override& o : Items[index].OverrideColors)
	{
		o.Use = true;
		o.Color = color;
	}
}

void CGUIListBox::setItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType, video::SColor color)
{
	// The unsigned cast makes a negative colour type fail the range check as well.
	if (index >= Items.size() || static_cast<u32>(colorType) >= EGUI_LBC_COUNT)
		return;
	Items[index].OverrideColors[colorType].Use = true;
	Items[index].OverrideColors[colorType].Color = color;
}

void CGUIListBox::clearItemOverrideColor(u32 index)
{
	if (index >= Items.size())
		return;
	// The colours stay stored, so getItemOverrideColor still returns them; the flag decides
	// whether they are used.
	for (ListItem::Override& o : Items[index].OverrideColors)
		o.Use = false;
}

void CGUIListBox::clearItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType)
{
	if (index >= Items.size() || static_cast<u32>(colorType) >= EGUI_LBC_COUNT)
		return;
	Items[index].OverrideColors[colorType].Use = false;
}

bool CGUIListBox::hasItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType) const
{
	if (index >= Items.size() || static_cast<u32>(colorType) >= EGUI_LBC_COUNT)
		return false;
	return Items[index].OverrideColors[colorType].Use;
}

video::SColor CGUIListBox::getItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType) const
{
	if (index >= Items.size() || static_cast<u32>(colorType) >= EGUI_LBC_COUNT)
		return video::SColor(0);
	return Items[index].OverrideColors[colorType].Color;
}

video::SColor CGUIListBox::getItemDefaultColor(EGUI_LISTBOX_COLOR colorType) const
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return video::SColor(0);
	switch (colorType)
	{
	case EGUI_LBC_TEXT:
		return skin->getColor(EGDC_BUTTON_TEXT);
	case EGUI_LBC_TEXT_HIGHLIGHT:
		return skin->getColor(EGDC_HIGH_LIGHT_TEXT);
	case EGUI_LBC_ICON:
		return skin->getColor(EGDC_ICON);
	case EGUI_LBC_ICON_HIGHLIGHT:
		return skin->getColor(EGDC_ICON_HIGH_LIGHT);
	default:
		return video::SColor(0);
	}
}

void CGUIListBox::setItem(u32 index, const wchar_t* text, s32 icon)
{
	if (index >= Items.size())
		return;
	Items[index].Text = text;
	Items[index].Icon = icon;
	recalculateItemHeight();
	recalculateItemWidth(icon);
}

// Returns the index really used, which differs from the argument if that was too large: 9 in a
// list of three gives 3.
s32 CGUIListBox::insertItem(u32 index, const wchar_t* text, s32 icon)
{
	// An index past the end appends rather than writing outside the items.
	if (index > Items.size())
		index = static_cast<u32>(Items.size());
	ListItem item;
	item.Text = text;
	item.Icon = icon;
	Items.insert(Items.begin() + index, item);
	recalculateItemHeight();
	recalculateItemWidth(icon);
	return static_cast<s32>(index);
}

void CGUIListBox::swapItems(u32 index1, u32 index2)
{
	if (index1 >= Items.size() || index2 >= Items.size())
		return;
	std::swap(Items[index1], Items[index2]);
}

// Measures the row height again when the skin's font has changed, then updates the bar. With a
// font 12 high, rows are 16 and ten items take 160; in a box 100 high the bar appears with a
// maximum of 60. Without a font the height is 0 and the bar is hidden.
void CGUIListBox::recalculateItemHeight()
{
	IGUIFont* font = skinFont(Environment);
	if (font != ItemFont)
	{
		if (ItemFont)
			ItemFont->drop();
		ItemFont = font;
		ItemHeight = 0;
		if (ItemFont)
		{
			ItemHeight = ItemFont->getDimension(L"A").Height + 4;
			ItemFont->grab();
		}
	}
	// The product is formed in 64 bits because a long list could overflow s32.
	TotalItemHeight = clampToInt(static_cast<s64>(ItemHeight) * static_cast<s64>(Items.size()));
	if (ListScrollBar)
	{
		ListScrollBar->setMax(TotalItemHeight - AbsoluteRect.getHeight());
		ListScrollBar->setVisible(TotalItemHeight > AbsoluteRect.getHeight());
	}
}

// Widens the icon column to the icon's first frame if that is wider. Without a bank, or with an
// icon, frame or rectangle that doesn't exist, the width stays.
void CGUIListBox::recalculateItemWidth(s32 icon)
{
	if (!SpriteBank || icon < 0)
		return;
	const core::array<SBankSprite>& sprites = SpriteBank->getSprites();
	if (static_cast<u32>(icon) >= sprites.size() || sprites[icon].Frames.empty())
		return;
	const core::array<core::rect<s32>>& rects = SpriteBank->getPositions();
	const u32 r = sprites[icon].Frames[0].rectNumber;
	if (r >= rects.size())
		return;
	const s32 w = rects[r].getWidth();
	if (w > IconColumnWidth)
		IconColumnWidth = w;
}

// Scrolls just far enough to show the selected row, if AutoScroll is on. With no selection it aims
// at the end of the list.
void CGUIListBox::recalculateScrollPos()
{
	if (!AutoScroll || !ListScrollBar)
		return;
	const s32 pos = ListScrollBar->getPos();
	// The row's top relative to the visible top. With rows of 16, a box of 100 and position 0, row
	// 9 gives 144, which is over 84, so the new position is 144 - 100 + 16 = 60 and the row sits
	// at the bottom.
	const s64 p = (Selected == -1 ? static_cast<s64>(TotalItemHeight)
	                              : static_cast<s64>(Selected) * static_cast<s64>(ItemHeight)) -
	              pos;
	const s32 h = AbsoluteRect.getHeight();
	if (p < 0)
		ListScrollBar->setPos(clampToInt(pos + p));
	else if (p > h - ItemHeight)
		ListScrollBar->setPos(clampToInt(pos + p - h + ItemHeight));
}

void CGUIListBox::send(EGUI_EVENT_TYPE kind)
{
	sendGUIEvent(Parent, this, kind);
}

// Selects the row under a screen height y. Hovering selects without an event, but it renews
// LastSelectTime too.
void CGUIListBox::selectNew(s32 y, bool onlyHover)
{
	const u32 now = os::Timer::getTime();
	const s32 old = Selected;
	if (ItemHeight != 0)
	{
		// Screen to list: with the box top at 100, scroll at 32 and rows of 16, y 121 gives 52 and
		// so row 3. The extra 1 is the border.
		const s64 offset = static_cast<s64>(y) - AbsoluteRect.UpperLeftCorner.Y - 1 +
		                   (ListScrollBar ? ListScrollBar->getPos() : 0);
		Selected = clampToInt(offset / ItemHeight);
	}
	const s32 count = static_cast<s32>(Items.size());
	// A point below the last row selects the last one, and an empty list ends up with -1.
	if (Selected >= count)
		Selected = count - 1;
	else if (Selected < 0)
		Selected = count ? 0 : -1;
	recalculateScrollPos();
	const u32 previous = LastSelectTime;
	LastSelectTime = now;
	if (Parent && !onlyHover)
		send(Selected == old && now < previous + RepeatWindowMs ? GUIEV_LISTBOX_SELECTED_AGAIN
		                                                        : GUIEV_LISTBOX_CHANGED);
}

// Compares without regard to ASCII case. An empty prefix matches every text.
bool CGUIListBox::matchesPrefix(const core::stringw& text) const
{
	const u32 n = TypedPrefix.size();
	if (text.size() < n)
		return false;
	for (u32 i = 0; i < n; ++i)
		if (folded(text[i]) != folded(TypedPrefix[i]))
			return false;
	return true;
}

// Jumps to the next item that begins with the letters typed so far, wrapping round at the end. A
// pause of 500 ms or more starts a new prefix.
void CGUIListBox::typeAhead(wchar_t c)
{
	const u32 now = os::Timer::getTime();
	// The unsigned difference stays right when the timer wraps.
	if (now - LastTypedTime >= RepeatWindowMs)
		TypedPrefix = core::stringw();
	// Repeating a single letter keeps the prefix at that letter, so pressing b twice goes from
	// "bar" on to "bat" instead of looking for "bb".
	if (TypedPrefix.size() != 1 || TypedPrefix[0] != c)
		TypedPrefix += c;
	LastTypedTime = now;

	const s32 start = Selected;
	const s32 count = static_cast<s32>(Items.size());
	// While a longer prefix still fits the selected item, the selection stays: b then a remains on
	// "bar".
	if (start >= 0 && start < count && TypedPrefix.size() >= 2 && matchesPrefix(Items[start].Text))
		return;

	auto pick = [&](s32 m)
	{
		// Must be read before Selected is overwritten, or no change would ever be seen.
		const bool changed = m != Selected;
		Selected = m;
		setSelected(m);
		if (changed && !LeftButtonHeld && !MoveOverSelect)
			send(GUIEV_LISTBOX_CHANGED);
	};
	for (s32 i = start + 1; i < count; ++i)
		if (matchesPrefix(Items[i].Text))
			return pick(i);
	// The wrapped search includes the starting item, so a sole match picks itself again and sends
	// no event.
	for (s32 i = 0; i <= start && i < count; ++i)
		if (matchesPrefix(Items[i].Text))
			return pick(i);
}

bool CGUIListBox::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_KEY_INPUT_EVENT:
	{
		const s32 key = event.KeyInput.Key;
		// Return and Space act on release; other releases go to the base class.
		if (!event.KeyInput.PressedDown)
		{
			if (key == KeyReturn || key == KeySpace)
			{
				send(GUIEV_LISTBOX_SELECTED_AGAIN);
				return true;
			}
			break;
		}
		const s32 count = static_cast<s32>(Items.size());
		// Counts the whole rows that fit. Without a font the row height is 0, and the test avoids
		// dividing by it.
		const s32 page = ItemHeight ? AbsoluteRect.getHeight() / ItemHeight : 0;
		s64 wanted = Selected;
		switch (key)
		{
		case KeyDown:
			wanted = static_cast<s64>(Selected) + 1;
			break;
		case KeyUp:
			wanted = static_cast<s64>(Selected) - 1;
			break;
		case KeyHome:
			wanted = 0;
			break;
		case KeyEnd:
			wanted = count - 1;
			break;
		case KeyPageDown:
			wanted = static_cast<s64>(Selected) + page;
			break;
		case KeyPageUp:
			wanted = static_cast<s64>(Selected) - page;
			break;
		default:
			// Keys without a character are left to the base class. Others are used up by the
			// search even if nothing matches.
			if (event.KeyInput.Char == 0)
				return IGUIElement::OnEvent(event);
			typeAhead(event.KeyInput.Char);
			return true;
		}
		const s32 old = Selected;
		// The upper limit is applied first, so an empty list gives -1 in both steps. With nothing
		// selected, Down and Up both lead to row 0.
		if (wanted >= count)
			wanted = count - 1;
		if (wanted < 0)
			wanted = count ? 0 : -1;
		Selected = static_cast<s32>(wanted);
		recalculateScrollPos();
		// No event is sent while the button is held or when hovering selects; the later mouse
		// release reports the choice.
		if (Selected != old && !LeftButtonHeld && !MoveOverSelect)
			send(GUIEV_LISTBOX_CHANGED);
		return true;
	}
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
			// Pressing just starts a drag. The row is chosen on release, and only if the pointer
			// is still inside.
			LeftButtonHeld = true;
			return true;
		case EMIE_LMOUSE_LEFT_UP:
			LeftButtonHeld = false;
			if (isPointInside(p))
				selectNew(p.Y, false);
			return true;
		case EMIE_MOUSE_MOVED:
			if ((LeftButtonHeld || MoveOverSelect) && isPointInside(p))
			{
				selectNew(p.Y, true);
				return true;
			}
			break;
		case EMIE_MOUSE_WHEEL:
			// A positive wheel value moves towards the top, 10 units per whole step.
			if (ListScrollBar)
				ListScrollBar->setPos(clampToInt(static_cast<s64>(ListScrollBar->getPos()) -
				                                 10 * wheelSteps(event.MouseInput.Wheel)));
			return true;
		default:
			break;
		}
		break;
	}
	case EET_GUI_EVENT:
		// The bar's changes are a matter of this box and aren't passed on; its position is read
		// when drawing.
		if (event.GUIEvent.EventType == GUIEV_SCROLL_BAR_CHANGED && event.GUIEvent.Caller == ListScrollBar)
			return true;
		// The release may go to another element after the focus has moved, so the drag ends here.
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this)
			LeftButtonHeld = false;
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIListBox::updateAbsolutePosition()
{
	IGUIElement::updateAbsolutePosition();
	// Needs the new AbsoluteRect from the base class, as the bar's range depends on the visible
	// height.
	recalculateItemHeight();
}

video::SColor CGUIListBox::itemColor(const ListItem& item, EGUI_LISTBOX_COLOR kind) const
{
	return item.OverrideColors[kind].Use ? item.OverrideColors[kind].Color : getItemDefaultColor(kind);
}

void CGUIListBox::draw()
{
	if (!IsVisible)
		return;
	// The skin's font may have changed since the last call, so row height and bar are brought up
	// to date first.
	recalculateItemHeight();
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;

	const bool barShown = ListScrollBar && ListScrollBar->isVisible();
	const s32 barSize = skin->getSize(EGDS_SCROLLBAR_SIZE);
	// Leaves out the one-pixel border and, when shown, the scroll bar, so long rows can't paint
	// over them.
	core::rect<s32> clip = AbsoluteRect;
	clip.UpperLeftCorner.X += 1;
	clip.UpperLeftCorner.Y += 1;
	clip.LowerRightCorner.Y -= 1;
	if (barShown)
		clip.LowerRightCorner.X = AbsoluteRect.LowerRightCorner.X - barSize;
	clip.clipAgainst(AbsoluteClippingRect);

	skin->draw3DSunkenPane(this, skin->getColor(EGDC_3D_HIGH_LIGHT), true, DrawBack, AbsoluteRect, &clip);

	const u32 now = os::Timer::getTime();
	const s32 scroll = ListScrollBar ? ListScrollBar->getPos() : 0;
	core::rect<s32> row = AbsoluteRect;
	row.UpperLeftCorner.X += 1;
	if (barShown)
		row.LowerRightCorner.X = AbsoluteRect.LowerRightCorner.X - barSize;
	for (s32 i = 0; i < static_cast<s32>(Items.size()); ++i)
	{
		const s64 top =
		    static_cast<s64>(AbsoluteRect.UpperLeftCorner.Y) - scroll + static_cast<s64>(i) * ItemHeight;
		// Row tops don't decrease with i, so nothing after this row can be visible.
		if (top > AbsoluteRect.LowerRightCorner.Y)
			break;
		if (top + ItemHeight < AbsoluteRect.UpperLeftCorner.Y)
			continue;
		row.UpperLeftCorner.Y = static_cast<s32>(top);
		row.LowerRightCorner.Y = static_cast<s32>(top) + ItemHeight;
		const ListItem& item = Items[i];
		const bool selected = i == Selected;
		if (selected)
			skin->draw2DRectangle(this, skin->getColor(EGDC_HIGH_LIGHT), row, &clip);
		if (!ItemFont)
			continue;
		if (SpriteBank && item.Icon >= 0)
		{
			const core::position2d<s32> centre(row.UpperLeftCorner.X + 3 + IconColumnWidth / 2,
			                                   row.UpperLeftCorner.Y + row.getHeight() / 2);
			// The selected icon is animated from the moment of selection. The others get equal
			// start and current times and so stand still.
			SpriteBank->draw2DSprite(static_cast<u32>(item.Icon), centre, &clip,
			                         itemColor(item, selected ? EGUI_LBC_ICON_HIGHLIGHT : EGUI_LBC_ICON),
			                         selected ? LastSelectTime : 0, selected ? now : 0, false, true);
		}
		core::rect<s32> textRect = row;
		// Leaves 3 pixels on both sides of the icon column. For a column of 16, the icon's centre
		// is at 11 and the text starts at 22.
		textRect.UpperLeftCorner.X += 6 + IconColumnWidth;
		ItemFont->draw(item.Text.c_str(), textRect,
		               itemColor(item, selected ? EGUI_LBC_TEXT_HIGHLIGHT : EGUI_LBC_TEXT), false, true,
		               &clip);
	}
	// Draws the children, the scroll bar among them, over the rows.
	IGUIElement::draw();
}

// The tables are indexed by the colour type, so their order must follow the enum. The names are
// part of the saved format. An invalid type leaves both outputs untouched.
bool CGUIListBox::getSerializationLabels(EGUI_LISTBOX_COLOR kind, const char*& useColorLabel,
                                         const char*& colorLabel)
{
	static const char* const UseLabels[] = {"UseColText", "UseColTextHl", "UseColIcon", "UseColIconHl"};
	static const char* const ColorLabels[] = {"ColText", "ColTextHl", "ColIcon", "ColIconHl"};
	if (static_cast<u32>(kind) >= EGUI_LBC_COUNT)
		return false;
	useColorLabel = UseLabels[kind];
	colorLabel = ColorLabels[kind];
	return true;
}

// Stores a use flag for all colour types but the colour itself just where it overrides the skin.
// Icons aren't stored.
void CGUIListBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUIListBox::serializeAttributes(out, options);
	if (!out)
		return;
	out->addBool("DrawBack", DrawBack);
	out->addBool("MoveOverSelect", MoveOverSelect);
	out->addBool("AutoScroll", AutoScroll);
	out->addInt("ItemCount", static_cast<s32>(Items.size()));
	for (u32 i = 0; i < Items.size(); ++i)
	{
		out->addString(numbered("text", i).c_str(), Items[i].Text.c_str());
		for (s32 k = 0; k < EGUI_LBC_COUNT; ++k)
		{
			const char* useLabel = nullptr;
			const char* colorLabel = nullptr;
			getSerializationLabels(static_cast<EGUI_LISTBOX_COLOR>(k), useLabel, colorLabel);
			const ListItem::Override& o = Items[i].OverrideColors[k];
			out->addBool(numbered(useLabel, i).c_str(), o.Use);
			if (o.Use)
				out->addColor(numbered(colorLabel, i).c_str(), o.Color);
		}
	}
}

void CGUIListBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	// Runs before the null check, so null input still empties the list.
	clear();
	if (!in)
		return;
	DrawBack = in->getAttributeAsBool("DrawBack");
	MoveOverSelect = in->getAttributeAsBool("MoveOverSelect");
	AutoScroll = in->getAttributeAsBool("AutoScroll");
	IGUIListBox::deserializeAttributes(in, options);

	// Each stored item brings at least its text attribute, so a count beyond
	// the attributes present is a damaged file, not a reason to allocate.
	const s32 stored = in->getAttributeAsInt("ItemCount");
	const u32 count = std::min<u32>(stored > 0 ? static_cast<u32>(stored) : 0u, in->getAttributeCount());
	for (u32 i = 0; i < count; ++i)
	{
		// The list was emptied above, so this item lands at index i, which the colour loop relies
		// on. Its icon is -1, meaning none.
		addItem(in->getAttributeAsStringW(numbered("text", i).c_str()).c_str(), -1);
		for (s32 k = 0; k < EGUI_LBC_COUNT; ++k)
		{
			const char* useLabel = nullptr;
			const char* colorLabel = nullptr;
			getSerializationLabels(static_cast<EGUI_LISTBOX_COLOR>(k), useLabel, colorLabel);
			ListItem::Override& o = Items[i].OverrideColors[k];
			o.Use = in->getAttributeAsBool(numbered(useLabel, i).c_str());
			if (o.Use)
				o.Color = in->getAttributeAsColor(numbered(colorLabel, i).c_str());
		}
	}
}
} // namespace zov::gui
