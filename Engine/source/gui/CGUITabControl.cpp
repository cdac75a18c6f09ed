/*
 * Manages a row of tab headers and the pages behind them, of which the one at ActiveTab is shown.
 * Tabs holds a reference to each page and may contain null gaps, so an entry has to be tested
 * before use. Adding, removing, resizing and scrolling lead to recalculateScrollBar, which decides
 * whether the two scroll buttons show. Drawing and clicking both lay the headers out from
 * FirstShownTab with headerWidth, so a click meets the header drawn there. A change of page is
 * reported to the parent as GUIEV_TAB_CHANGED.
 */
#include "gui/CGUITabControl.h"

#include "GUIButtonSprites.h"
#include "GUIEvents.h"
#include "GUISkinFont.h"
#include "gui/CGUITab.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "video/IVideoDriver.h"

#include <algorithm>

namespace zov::gui
{
namespace
{
// Heights read from files stay far from the limits of int arithmetic.
constexpr s32 TabHeightLimit = 1000000;
} // namespace

CGUITabControl::CGUITabControl(IGUIEnvironment* environment, IGUIElement* parent,
                               const core::rect<s32>& rectangle, bool fillBackground, bool border, s32 id)
    : IGUITabControl(environment, parent, id, rectangle), Border(border), FillBackground(fillBackground)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	IGUISpriteBank* bank = nullptr;
	video::SColor color(255, 255, 255, 255);
	if (skin)
	{
		bank = skin->getSpriteBank();
		color = skin->getColor(EGDC_WINDOW_SYMBOL);
		// Set before setTabVerticalAlignment at the end, which sizes and places the buttons by it.
		TabHeight = skin->getSize(EGDS_BUTTON_HEIGHT) + 2;
	}

	// Uses Environment unchecked, so it is called only where Environment is known to exist. The
	// extra grab is the control's own reference, which the destructor drops.
	auto makeButton = [&](EGUI_DEFAULT_ICON icon)
	{
		IGUIButton* b = Environment->addButton(core::rect<s32>(0, 0, 10, 10), this, -1, nullptr, nullptr);
		if (!b)
			return b;
		if (skin)
			setButtonSprite(b, bank, static_cast<s32>(skin->getIcon(icon)), color);
		b->setVisible(false);
		b->setSubElement(true);
		b->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);
		b->setOverrideFont(Environment->getBuiltInFont());
		b->grab();
		return b;
	};
	if (Environment)
	{
		ScrollLeftButton = makeButton(EGDI_CURSOR_LEFT);
		ScrollRightButton = makeButton(EGDI_CURSOR_RIGHT);
	}
	setTabVerticalAlignment(EGUIA_UPPERLEFT);
}

CGUITabControl::~CGUITabControl()
{
	for (CGUITab* tab : Tabs)
		if (tab)
			tab->drop();
	if (ScrollLeftButton)
		ScrollLeftButton->drop();
	if (ScrollRightButton)
		ScrollRightButton->drop();
}

IGUITab* CGUITabControl::addTab(const wchar_t* caption, s32 id)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return nullptr;
	const s32 w = AbsoluteRect.getWidth();
	const s32 h = AbsoluteRect.getHeight();
	// The page fills what the header band leaves: with a control of 200 by 100 and TabHeight 20 it
	// spans (1, 20) to (199, 99) below a top band, or (1, 1) to (199, 80) above a bottom band.
	const core::rect<s32> r = TabVerticalAlignment == EGUIA_UPPERLEFT
	                              ? core::rect<s32>(1, TabHeight, w - 1, h - 1)
	                              : core::rect<s32>(1, 1, w - 1, h - TabHeight);
	auto* tab = new CGUITab(static_cast<s32>(Tabs.size()), Environment, this, r, id);
	tab->setText(caption);
	tab->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
	tab->setVisible(false);
	// The reference from new passes to Tabs; removeChild or the destructor gives it up.
	Tabs.push_back(tab);
	if (ActiveTab == -1)
	{
		ActiveTab = 0;
		tab->setVisible(true);
	}
	recalculateScrollBar();
	return tab;
}

// Inserts an existing page by its own number, as a page read from attributes does; one already
// listed is ignored, so a second call takes no second reference.
void CGUITabControl::addTab(CGUITab* tab)
{
	if (!tab || std::find(Tabs.begin(), Tabs.end(), tab) != Tabs.end())
		return;
	tab->grab();
	// Numbers that name no place (below -1 too) append.
	if (tab->getNumber() < 0)
		tab->setNumber(static_cast<s32>(Tabs.size()));
	const size_t number = static_cast<size_t>(tab->getNumber());
	// A number far beyond the pages would only fill the list with gaps.
	if (number > Tabs.size() + 1000)
		tab->setNumber(static_cast<s32>(Tabs.size()));
	// With 3 pages and number 5 the list grows to 6 entries, and 3 and 4 stay null until pages
	// claim them.
	while (Tabs.size() <= static_cast<size_t>(tab->getNumber()))
		Tabs.push_back(nullptr);
	const s32 index = tab->getNumber();
	if (CGUITab* previous = Tabs[index])
	{
		// The page that held the slot moves to the end: placing D at 1 in A, B, C gives A, D, C,
		// B, and B becomes number 3.
		Tabs.push_back(previous);
		previous->setNumber(static_cast<s32>(Tabs.size() - 1));
	}
	Tabs[index] = tab;
	if (ActiveTab == -1)
		ActiveTab = index;
	// The index does not change here, so no event is sent; the call only brings the pages'
	// visibility in line.
	if (index == ActiveTab)
		setActiveTab(ActiveTab);
}

IGUITab* CGUITabControl::getTab(s32 idx) const
{
	// The cast turns a negative index into a huge one, so one comparison covers both ends.
	return static_cast<u32>(idx) < Tabs.size() ? Tabs[idx] : nullptr;
}

bool CGUITabControl::setActiveTab(s32 idx)
{
	if (static_cast<u32>(idx) >= Tabs.size())
		return false;
	const s32 previous = ActiveTab;
	ActiveTab = idx;
	for (size_t i = 0; i < Tabs.size(); ++i)
		if (Tabs[i])
			Tabs[i]->setVisible(static_cast<s32>(i) == ActiveTab);
	// Sent after the pages have switched, so the parent's handler already sees the new state.
	if (idx != previous)
		sendGUIEvent(Parent, this, GUIEV_TAB_CHANGED);
	return true;
}

bool CGUITabControl::setActiveTab(IGUIElement* tab)
{
	for (size_t i = 0; i < Tabs.size(); ++i)
		if (tab && Tabs[i] == tab)
			return setActiveTab(static_cast<s32>(i));
	return false;
}

void CGUITabControl::setTabHeight(s32 height)
{
	TabHeight = std::clamp(height, 0, TabHeightLimit);
	ButtonAreaWidth = 2 * TabHeight;
	recalculateScrollBar();
}

void CGUITabControl::setTabExtraWidth(s32 extraWidth)
{
	TabExtraWidth = std::clamp(extraWidth, 0, TabHeightLimit);
	recalculateScrollBar();
}

void CGUITabControl::setTabVerticalAlignment(EGUI_ALIGNMENT alignment)
{
	TabVerticalAlignment = alignment;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	s32 s = 16;
	ButtonAreaWidth = 40;
	if (skin)
	{
		// With a button size of 15 and TabHeight 20, ButtonAreaWidth is 37. In a control 200 wide
		// the buttons then start at 162 and 178, one pixel apart, and a top band puts them at y 3.
		s = std::min(skin->getSize(EGDS_WINDOW_BUTTON_WIDTH), TabHeight);
		ButtonAreaWidth = static_cast<s32>(static_cast<f32>(s) * 2.5f);
	}
	const s32 x = RelativeRect.getWidth() - ButtonAreaWidth - 1;
	s32 y;
	if (TabVerticalAlignment == EGUIA_UPPERLEFT)
	{
		y = TabHeight / 2 - s / 2;
		for (IGUIButton* b : {ScrollLeftButton, ScrollRightButton})
			if (b)
				b->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);
	}
	else
	{
		y = RelativeRect.getHeight() - TabHeight / 2 - s / 2;
		for (IGUIButton* b : {ScrollLeftButton, ScrollRightButton})
			if (b)
				b->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT);
	}
	if (ScrollLeftButton)
		ScrollLeftButton->setRelativePosition(core::rect<s32>(x, y, x + s, y + s));
	if (ScrollRightButton)
		ScrollRightButton->setRelativePosition(core::rect<s32>(x + s + 1, y, x + 2 * s + 1, y + s));
	recalculateScrollBar();
}

// The index must be valid. A gap is measured as an empty caption, so it still takes up
// TabExtraWidth in the row.
s32 CGUITabControl::headerWidth(s32 index) const
{
	IGUIFont* font = skinFont(Environment);
	const CGUITab* tab = Tabs[index];
	const s32 text = font ? font->getDimension(tab ? tab->getText() : L"").Width : 0;
	return text + TabExtraWidth;
}

// Tells whether the headers from startIndex on run past the right edge, less the button area if
// withScrollControl is set. In a control from 0 to 200, two headers of 100 end at 202 and need
// scrolling. Positions are summed in 64 bits because header widths may be large.
bool CGUITabControl::needScrollControl(s32 startIndex, bool withScrollControl)
{
	const s32 count = static_cast<s32>(Tabs.size());
	if (startIndex >= count)
		startIndex -= 1;
	if (startIndex < 0)
		startIndex = 0;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin || !skin->getFont(EGDF_DEFAULT) || count == 0 || startIndex >= count)
		return false;
	s64 pos = static_cast<s64>(AbsoluteRect.UpperLeftCorner.X) + 2;
	const s64 limit =
	    static_cast<s64>(AbsoluteRect.LowerRightCorner.X) - (withScrollControl ? ButtonAreaWidth : 0);
	for (s32 i = startIndex; i < count; ++i)
	{
		pos += headerWidth(i);
		if (pos > limit)
			return true;
	}
	return false;
}

void CGUITabControl::recalculateScrollBar()
{
	// Once scrolled, the buttons stay even if the headers would fit again, as the user could not
	// scroll back otherwise.
	ScrollButtonsShown = needScrollControl(0, false) || FirstShownTab > 0;
	for (IGUIButton* b : {ScrollLeftButton, ScrollRightButton})
		if (b)
		{
			b->setVisible(ScrollButtonsShown);
			bringToFront(b);
		}
}

void CGUITabControl::removeChild(IGUIElement* child)
{
	bool removed = false;
	for (size_t i = 0; i < Tabs.size();)
		if (Tabs[i] && Tabs[i] == child)
		{
			// The list's own reference is dropped here, and i stays put because erase moved the
			// next page into its place.
			Tabs.erase(Tabs.begin() + static_cast<std::ptrdiff_t>(i));
			child->drop();
			removed = true;
		}
		else
			++i;
	// Numbers must match list positions, so pages behind the removed one are renumbered; gaps keep
	// their places in the order.
	if (removed && !Tabs.empty())
		for (size_t i = 0; i < Tabs.size(); ++i)
			if (Tabs[i])
				Tabs[i]->setNumber(static_cast<s32>(i));
	IGUIElement::removeChild(child);
	recalculateScrollBar();
}

void CGUITabControl::updateAbsolutePosition()
{
	IGUIElement::updateAbsolutePosition();
	recalculateScrollBar();
}

bool CGUITabControl::selectTab(const core::position2d<s32>& p)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin || !skin->getFont(EGDF_DEFAULT))
		return false;
	const core::rect<s32>& a = AbsoluteRect;
	const bool top = TabVerticalAlignment == EGUIA_UPPERLEFT;
	const s32 bandTop = top ? a.UpperLeftCorner.Y + 2 : a.LowerRightCorner.Y - TabHeight;
	const s32 bandBottom = top ? a.UpperLeftCorner.Y + 2 + TabHeight : a.LowerRightCorner.Y;
	if (p.X < a.UpperLeftCorner.X || p.X > a.LowerRightCorner.X || p.Y < bandTop || p.Y > bandBottom)
		return false;
	s64 pos = static_cast<s64>(a.UpperLeftCorner.X) + 2;
	// Borders belong to both neighbours and the left one is tried first: with headers of 50 and 60
	// in a control starting at 0, x = 52 picks the first.
	for (s32 i = FirstShownTab; i < static_cast<s32>(Tabs.size()); ++i)
	{
		if (ScrollButtonsShown && pos > a.LowerRightCorner.X)
			return false;
		const s64 right = pos + headerWidth(i);
		if (pos <= p.X && p.X <= right)
		{
			setActiveTab(i);
			return true;
		}
		pos = right;
	}
	return false;
}

bool CGUITabControl::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);
	switch (event.EventType)
	{
	case EET_GUI_EVENT:
		if (event.GUIEvent.EventType == GUIEV_BUTTON_CLICKED)
		{
			if (event.GUIEvent.Caller == ScrollLeftButton)
			{
				if (FirstShownTab > 0)
					--FirstShownTab;
				recalculateScrollBar();
				return true;
			}
			if (event.GUIEvent.Caller == ScrollRightButton)
			{
				// Scrolls on only while the remaining headers do not fit beside the buttons, and
				// stops at the last page so that one header remains.
				if (FirstShownTab < static_cast<s32>(Tabs.size()) - 1 &&
				    needScrollControl(FirstShownTab, true))
					++FirstShownTab;
				recalculateScrollBar();
				return true;
			}
		}
		break;
	case EET_MOUSE_INPUT_EVENT:
		// The press is only consumed; the page is chosen on release.
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
			return true;
		if (event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP &&
		    selectTab(core::position2d<s32>(event.MouseInput.X, event.MouseInput.Y)))
			return true;
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

// Relies on draw having checked the skin and the default font. A gap gets a button without a
// caption.
void CGUITabControl::drawHeader(IGUITab* tab, bool active, const core::rect<s32>& r)
{
	IGUISkin* skin = Environment->getSkin();
	skin->draw3DTabButton(this, active, r, &AbsoluteClippingRect, TabVerticalAlignment);
	if (tab)
		skin->getFont(EGDF_DEFAULT)
		    ->draw(tab->getText(), r, tab->getTextColor(), true, true, &AbsoluteClippingRect);
}

void CGUITabControl::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;
	video::IVideoDriver* driver = Environment->getVideoDriver();
	IGUIFont* font = skin->getFont(EGDF_DEFAULT);
	if (Tabs.empty())
		driver->draw2DRectangle(skin->getColor(EGDC_3D_HIGH_LIGHT), AbsoluteRect, &AbsoluteClippingRect);
	if (!font)
		return;

	const core::rect<s32>& a = AbsoluteRect;
	const bool top = TabVerticalAlignment == EGUIA_UPPERLEFT;
	const s32 bandTop = top ? a.UpperLeftCorner.Y + 2 : a.LowerRightCorner.Y - TabHeight - 1;
	const s32 bandBottom = top ? a.UpperLeftCorner.Y + 2 + TabHeight : a.LowerRightCorner.Y - 2;

	s32 pos = a.UpperLeftCorner.X + 2;
	bool activeLaidOut = false;
	s32 activeLeft = 0;
	s32 activeRight = 0;
	for (s32 i = FirstShownTab; i < static_cast<s32>(Tabs.size()); ++i)
	{
		const s32 right = pos + headerWidth(i);
		if (i == ActiveTab)
		{
			// The active header is only measured in this pass and drawn afterwards, so that its
			// enlarged rectangle covers the neighbours' edges.
			activeLaidOut = true;
			activeLeft = pos;
			activeRight = right;
		}
		else
			drawHeader(Tabs[i], false, core::rect<s32>(pos, bandTop, right, bandBottom));
		pos = right;
	}

	if (activeLaidOut)
	{
		const core::rect<s32> r =
		    top ? core::rect<s32>(activeLeft - 2, bandTop - 2, activeRight + 2, bandBottom)
		        : core::rect<s32>(activeLeft - 2, bandTop, activeRight + 2, bandBottom + 2);
		drawHeader(Tabs[ActiveTab], true, r);
		if (top)
		{
			// The line under the header row is left open beneath the active header, which makes
			// the header run into its page.
			const video::SColor c = skin->getColor(EGDC_3D_HIGH_LIGHT);
			driver->draw2DRectangle(
			    c, core::rect<s32>(a.UpperLeftCorner.X, bandBottom - 1, activeLeft - 1, bandBottom),
			    &AbsoluteClippingRect);
			driver->draw2DRectangle(
			    c, core::rect<s32>(activeRight, bandBottom - 1, a.LowerRightCorner.X, bandBottom),
			    &AbsoluteClippingRect);
		}
		else
		{
			const video::SColor c = skin->getColor(EGDC_3D_DARK_SHADOW);
			driver->draw2DRectangle(
			    c, core::rect<s32>(a.UpperLeftCorner.X, bandTop - 1, activeLeft - 1, bandTop),
			    &AbsoluteClippingRect);
			driver->draw2DRectangle(c,
			                        core::rect<s32>(activeRight, bandTop - 1, a.LowerRightCorner.X, bandTop),
			                        &AbsoluteClippingRect);
		}
	}
	else if (top)
		driver->draw2DRectangle(
		    skin->getColor(EGDC_3D_HIGH_LIGHT),
		    core::rect<s32>(a.UpperLeftCorner.X, bandBottom - 1, a.LowerRightCorner.X, bandBottom),
		    &AbsoluteClippingRect);
	else
		driver->draw2DRectangle(skin->getColor(EGDC_3D_DARK_SHADOW),
		                        core::rect<s32>(a.UpperLeftCorner.X, bandTop - 1, 1000, bandTop),
		                        &AbsoluteClippingRect);

	skin->draw3DTabBody(this, Border, FillBackground, AbsoluteRect, &AbsoluteClippingRect, TabHeight,
	                    TabVerticalAlignment);
	IGUIElement::draw();
}

void CGUITabControl::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUITabControl::serializeAttributes(out, options);
	if (!out)
		return;
	out->addInt("ActiveTab", ActiveTab);
	out->addBool("Border", Border);
	out->addBool("FillBackground", FillBackground);
	out->addInt("TabHeight", TabHeight);
	out->addEnum("TabVerticalAlignment", TabVerticalAlignment, GUIAlignmentNames);
}

void CGUITabControl::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	Border = in->getAttributeAsBool("Border");
	FillBackground = in->getAttributeAsBool("FillBackground");
	// While this is -1, addTab makes the first page that registers the active one.
	ActiveTab = -1;
	setTabHeight(in->getAttributeAsInt("TabHeight"));
	IGUITabControl::deserializeAttributes(in, options);
	// An index outside the list is refused and leaves the selection as it is.
	setActiveTab(in->getAttributeAsInt("ActiveTab"));
	const s32 a = in->getAttributeAsEnumeration("TabVerticalAlignment", GUIAlignmentNames);
	// A value outside the enumeration falls back to the top position. This runs after
	// setTabHeight, since the buttons are placed by TabHeight.
	setTabVerticalAlignment(a >= EGUIA_UPPERLEFT && a <= EGUIA_SCALE ? static_cast<EGUI_ALIGNMENT>(a)
	                                                                 : EGUIA_UPPERLEFT);
}
} // namespace zov::gui
