/*
 * Implements a combo box: a label shows the chosen item, and a button opens a list box below for
 * choosing another. Items and Selected hold the state, and setSelected keeps the caption and the
 * label in step with them. openCloseMenu creates or removes the list, and a non-null DropList
 * means that it is open. OnEvent moves the selection by wheel, keys or list and then tells the
 * parent through sendChanged; calling setSelected from outside sends nothing.
 */
#include "gui/CGUIComboBox.h"

#include "GUIAttributeParts.h"
#include "GUIButtonSprites.h"
#include "GUIElementAncestry.h"
#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "gui/CGUIListBox.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "gui/IGUISpriteBank.h"
#include "gui/IGUIStaticText.h"
#include "io/IAttributes.h"

#include <algorithm>

namespace zov::gui
{
namespace
{
constexpr s32 MaxListRows = 5;
// The classic skin's window-button width, used while no skin is set.
constexpr s32 FallbackButtonWidth = 15;

// Builds the attribute name of an item, such as Item3Text for index 3. Writing and reading both
// use it, so changing it makes stored files unreadable.
core::stringc itemName(u32 i)
{
	core::stringc name("Item");
	name += i;
	name += "Text";
	return name;
}
} // namespace

CGUIComboBox::CGUIComboBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                           const core::rect<s32>& rectangle)
    : IGUIComboBox(environment, parent, id, rectangle)
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	const s32 b = skin ? skin->getSize(EGDS_WINDOW_BUTTON_WIDTH) : FallbackButtonWidth;
	const s32 w = RelativeRect.getWidth();
	const s32 h = RelativeRect.getHeight();

	// In a box 100 wide and 20 high with b = 15, the button spans x 83 to 98 and y 2 to 18. The
	// label below then ends at 83, where the button begins.
	OpenButton = Environment->addButton(core::rect<s32>(w - b - 2, 2, w - 2, h - 2), this, -1, L"");
	if (skin && skin->getSpriteBank())
		setButtonSprite(OpenButton, skin->getSpriteBank(), static_cast<s32>(skin->getIcon(EGDI_CURSOR_DOWN)),
		                skin->getColor(EGDC_WINDOW_SYMBOL));
	// Keeps the button at the right edge and lets its height follow when the box is resized.
	OpenButton->setAlignment(EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
	OpenButton->setSubElement(true);
	// The box itself is the tab stop, so Tab does not halt a second time at its button.
	OpenButton->setTabStop(false);

	SelectionLabel = Environment->addStaticText(
	    L"", core::rect<s32>(2, 2, w - OpenButton->getAbsolutePosition().getWidth() - 2, h - 2), false, false,
	    this, -1, false);
	SelectionLabel->setSubElement(true);
	SelectionLabel->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);
	SelectionLabel->setTextAlignment(EGUIA_UPPERLEFT, EGUIA_CENTER);
	SelectionLabel->enableOverrideColor(true);

	// The open list lies below the box's own rectangle, where clipping to the parent could cut it
	// off.
	setNotClipped(true);
	setTabStop(true);
	takeNextTabOrder();
}

const wchar_t* CGUIComboBox::getItem(u32 index) const
{
	return index < Items.size() ? Items[index].c_str() : nullptr;
}

u32 CGUIComboBox::addItem(const wchar_t* text)
{
	// Added before selecting, as setSelected refuses an index that is not in Items yet. While
	// nothing is selected, adding an item selects the first one.
	Items.push_back(core::stringw(text));
	if (Selected == -1)
		setSelected(0);
	return static_cast<u32>(Items.size() - 1);
}

void CGUIComboBox::removeItem(u32 index)
{
	if (index >= Items.size())
		return;
	// Keeps the same item selected: with Selected 3, removing index 1 makes it 2. The label needs
	// no update then, as the text is unchanged. Removing the selected item itself leaves nothing
	// selected.
	if (static_cast<s32>(index) == Selected)
		setSelected(-1);
	else if (static_cast<s32>(index) < Selected)
		--Selected;
	Items.erase(Items.begin() + index);
}

void CGUIComboBox::clear()
{
	Items.clear();
	setSelected(-1);
}

void CGUIComboBox::setSelected(s32 index)
{
	// Out-of-range indices are ignored and the old selection stays; -1 is allowed and clears it.
	if (index < -1 || index >= static_cast<s32>(Items.size()))
		return;
	Selected = index;
	// The element's caption follows the selection, which is what GUI files store.
	Text = index == -1 ? core::stringw() : Items[index];
	SelectionLabel->setText(Text.c_str());
}

void CGUIComboBox::setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical)
{
	HTextAlign = horizontal;
	VTextAlign = vertical;
	SelectionLabel->setTextAlignment(horizontal, vertical);
}

void CGUIComboBox::clampSelection()
{
	const s32 count = static_cast<s32>(Items.size());
	// Turns "nothing selected" into the first item. In an empty box setSelected refuses 0 as well,
	// so Selected stays -1.
	if (Selected < 0)
		setSelected(0);
	if (Selected >= count)
		setSelected(count - 1);
}

void CGUIComboBox::sendChanged()
{
	sendGUIEvent(Parent, this, GUIEV_COMBO_BOX_CHANGED);
}

void CGUIComboBox::openCloseMenu()
{
	if (DropList)
	{
		// The focus moves while DropList is still set; the focus-lost case in OnEvent sees this
		// box as the next element and does not close the list a second time.
		Environment->setFocus(this);
		IGUIListBox* list = DropList;
		// Cleared before the child goes, so events raised during the removal find the list closed,
		// and no dangling pointer is left.
		DropList = nullptr;
		removeChild(list);
		return;
	}

	if (Parent)
		Parent->bringToFront(this);
	// Shows between one and five rows: 0 items give 1, 3 give 3 and 12 give 5.
	const s32 rows =
	    std::clamp(static_cast<s32>(std::min<size_t>(Items.size(), MaxListRows)), 1, MaxListRows);
	IGUISkin* skin = Environment->getSkin();
	IGUIFont* font = skin ? skin->getFont(EGDF_DEFAULT) : nullptr;
	// With a text height of 14, five rows take 5 * 18 = 90 pixels.
	const s32 height = font ? rows * (font->getDimension(L"A").Height + 4) : rows;
	const s32 w = AbsoluteRect.getWidth();
	const s32 h = AbsoluteRect.getHeight();
	auto* list =
	    new CGUIListBox(Environment, this, -1, core::rect<s32>(0, h, w, h + height), false, true, true);
	list->setSubElement(true);
	// The box, as parent, now holds the list, so the reference from new is given back; DropList
	// itself owns nothing.
	list->drop();
	DropList = list;
	for (const core::stringw& item : Items)
		DropList->addItem(item.c_str());
	// With nothing chosen the list opens at its top: the list box would scroll
	// an unselected list to its end.
	if (Selected >= 0)
		DropList->setSelected(Selected);
	Environment->setFocus(DropList);
}

void CGUIComboBox::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;

	IGUIElement* focus = Environment->getFocus();
	// The label's colours are worked out again just when the focus has moved, not on each frame.
	if (focus != LastSeenFocus)
	{
		FocusInside = false;
		// Walks up the parents, so focus on the button or in the open list also counts as focus in
		// the box.
		for (const IGUIElement* e = focus; e; e = e->getParent())
			if (e == this)
				FocusInside = true;
		LastSeenFocus = focus;
		SelectionLabel->setBackgroundColor(skin->getColor(EGDC_HIGH_LIGHT));
		SelectionLabel->setDrawBackground(FocusInside);
		SelectionLabel->setOverrideColor(
		    skin->getColor(FocusInside ? EGDC_HIGH_LIGHT_TEXT : EGDC_BUTTON_TEXT));
	}
	skin->draw3DSunkenPane(this, skin->getColor(EGDC_3D_HIGH_LIGHT), true, true, AbsoluteRect,
	                       &AbsoluteClippingRect);
	IGUIElement::draw();
}

bool CGUIComboBox::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
			// A press is passed on to the open list but never toggles it; that waits for the
			// release.
			if (DropList && DropList->isPointInside(p))
				DropList->OnEvent(event);
			return true;
		case EMIE_LMOUSE_LEFT_UP:
			// A release that the open list handles ends here. Any other release opens or closes
			// the list.
			if (DropList && DropList->getAbsolutePosition().isPointInside(p) && DropList->OnEvent(event))
				return true;
			openCloseMenu();
			return true;
		case EMIE_MOUSE_WHEEL:
		{
			// The parent may remove this box while told of the change.
			grab();
			const s32 old = Selected;
			// Turning the wheel down selects the next item. Turning it up at index 0 gives -1,
			// which clampSelection sets back to 0, so no change is reported.
			setSelected(event.MouseInput.Wheel < 0 ? Selected + 1 : Selected - 1);
			clampSelection();
			if (Selected != old)
				sendChanged();
			const bool consumed = IGUIElement::OnEvent(event);
			drop();
			return consumed;
		}
		default:
			break;
		}
		break;
	}
	case EET_KEY_INPUT_EVENT:
	{
		const s32 key = event.KeyInput.Key;
		if (key == KeyEscape && event.KeyInput.PressedDown && DropList)
		{
			openCloseMenu();
			return true;
		}
		if (key == KeyReturn || key == KeySpace)
		{
			// The list toggles on key release; the key press is consumed too, so it does not reach
			// the base class.
			if (!event.KeyInput.PressedDown)
				openCloseMenu();
			OpenButton->setPressed(DropList == nullptr);
			return true;
		}
		if (!event.KeyInput.PressedDown)
			break;
		// Held until the end for the same reason as in the wheel case.
		grab();
		const s32 old = Selected;
		bool listed = true;
		switch (key)
		{
		case KeyUp:
			setSelected(Selected - 1);
			break;
		case KeyDown:
			// With three items and index 2 selected, setSelected refuses 3 and the selection
			// stays.
			setSelected(Selected + 1);
			break;
		case KeyHome:
		case KeyPageUp:
			setSelected(0);
			break;
		case KeyEnd:
		case KeyPageDown:
			// In an empty box this gives -1, which setSelected accepts and clampSelection leaves.
			setSelected(static_cast<s32>(Items.size()) - 1);
			break;
		default:
			listed = false;
			break;
		}
		clampSelection();
		if (Selected != old)
			sendChanged();
		// Navigation keys are consumed even when the selection could not move.
		const bool consumed = listed || IGUIElement::OnEvent(event);
		drop();
		return consumed;
	}
	case EET_GUI_EVENT:
		switch (event.GUIEvent.EventType)
		{
		case GUIEV_ELEMENT_FOCUS_LOST:
		{
			const IGUIElement* next = event.GUIEvent.Element;
			// Closes the list when the focus leaves it for somewhere outside the box. The open
			// button is excepted because its own click toggles the list: closing here first would
			// make that click open it again.
			if (DropList &&
			    (Environment->hasFocus(DropList) || isSelfOrDescendant(event.GUIEvent.Caller, DropList)) &&
			    next != this && next != OpenButton && !isSelfOrDescendant(next, DropList))
				openCloseMenu();
			break;
		}
		case GUIEV_BUTTON_CLICKED:
			if (event.GUIEvent.Caller == OpenButton)
			{
				openCloseMenu();
				return true;
			}
			break;
		case GUIEV_LISTBOX_CHANGED:
		// Picking the item that is already selected closes the list too, and also reports a
		// change.
		case GUIEV_LISTBOX_SELECTED_AGAIN:
			if (DropList && event.GUIEvent.Caller == DropList)
			{
				// Read before openCloseMenu, which removes the list. The parent is told last, as
				// it may remove this box, and no member is used after that.
				setSelected(DropList->getSelected());
				if (Selected < 0 || Selected >= static_cast<s32>(Items.size()))
					setSelected(-1);
				openCloseMenu();
				sendChanged();
			}
			return true;
		default:
			break;
		}
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIComboBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	IGUIComboBox::serializeAttributes(out, options);
	if (!out)
		return;
	out->addEnum("HTextAlign", HTextAlign, GUIAlignmentNames);
	out->addEnum("VTextAlign", VTextAlign, GUIAlignmentNames);
	out->addInt("Selected", Selected);
	out->addInt("ItemCount", static_cast<s32>(Items.size()));
	for (u32 i = 0; i < Items.size(); ++i)
		out->addString(itemName(i).c_str(), Items[i].c_str());
}

void CGUIComboBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	IGUIComboBox::deserializeAttributes(in, options);
	if (!in)
		return;
	setTextAlignment(alignmentFrom(in->getAttributeAsEnumeration("HTextAlign", GUIAlignmentNames)),
	                 alignmentFrom(in->getAttributeAsEnumeration("VTextAlign", GUIAlignmentNames)));
	// Removes the present items, so the loaded ones replace them instead of being appended.
	clear();
	// Each stored item is one attribute: a larger count is a damaged file.
	const s32 stored = in->getAttributeAsInt("ItemCount");
	// A negative count becomes 0, and a count of 1000000 in a set of 12 attributes becomes 12.
	const u32 count = std::min<u32>(stored > 0 ? static_cast<u32>(stored) : 0u, in->getAttributeCount());
	for (u32 i = 0; i < count; ++i)
		addItem(in->getAttributeAsStringW(itemName(i).c_str()).c_str());
	// Has to follow the items, since setSelected checks against them. The first addItem has
	// selected index 0: a stored -1 clears that, and an out-of-range value leaves it.
	setSelected(in->getAttributeAsInt("Selected"));
}
} // namespace zov::gui
