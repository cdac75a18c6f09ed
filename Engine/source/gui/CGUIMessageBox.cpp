/*
 * Builds a dialog with a message and up to four buttons, and reports which one was chosen. Flags
 * and MessageText are the source of its content: refreshControls creates, moves or removes the
 * child elements to match them, and runs after construction and after loading. Button clicks and
 * key releases both lead to answer, which hands the matching event type to reportAndRemove. The
 * text and button pointers are null while the element doesn't exist, and the rest of the code
 * tests them to learn which answers are possible.
 */
#include "gui/CGUIMessageBox.h"

#include "GUIDialogParts.h"
#include "GUIKeyCodes.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "gui/IGUIStaticText.h"
#include "io/IAttributes.h"

#include <bit>

namespace zov::gui
{
CGUIMessageBox::CGUIMessageBox(IGUIEnvironment* environment, const wchar_t* caption, const wchar_t* text,
                               s32 flags, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
    : CGUIWindow(environment, parent, id, rectangle), Flags(flags), MessageText(text)
{
	Type = EGUIT_MESSAGE_BOX;
	Environment->setFocus(nullptr);
	// The window keeps its own references to these two.
	MaximizeButton->remove();
	MinimizeButton->remove();
	if (caption)
		setText(caption);
	// The box must have the focus before refreshControls runs, since that hands the focus on to
	// the first button only if the box holds it.
	Environment->setFocus(this);
	refreshControls();
}

CGUIMessageBox::~CGUIMessageBox()
{
	// Balances the grab made for each element in refreshControls. Pointers are null for buttons
	// not asked for, or when there was no skin to lay them out.
	for (IGUIElement* e : {static_cast<IGUIElement*>(StaticText), static_cast<IGUIElement*>(OkButton),
	                       static_cast<IGUIElement*>(CancelButton), static_cast<IGUIElement*>(YesButton),
	                       static_cast<IGUIElement*>(NoButton)})
		if (e)
			e->drop();
}

// Brings the children in line with Flags and MessageText, reusing those that exist, so it can be
// called again after either changes. Without a skin there are no sizes to work with and nothing is
// changed.
void CGUIMessageBox::refreshControls()
{
	IGUISkin* skin = Environment->getSkin();
	if (!skin)
		return;
	const s32 bh = skin->getSize(EGDS_BUTTON_HEIGHT);
	const s32 bw = skin->getSize(EGDS_BUTTON_WIDTH);
	const s32 title = skin->getSize(EGDS_WINDOW_BUTTON_WIDTH) + 2;
	const s32 gap = skin->getSize(EGDS_WINDOW_BUTTON_WIDTH);

	const s32 msgLeft = bw / 2;
	const s32 msgTop = bh / 2 + title;
	// The text gets a margin of half a button width on each side: with bw 80 it starts at 40 and
	// is 80 narrower than the clipping area.
	core::rect<s32> message(msgLeft, msgTop, msgLeft + AbsoluteClippingRect.getWidth() - bw,
	                        msgTop + AbsoluteClippingRect.getHeight() - 3 * bh);
	if (!StaticText)
	{
		StaticText = Environment->addStaticText(MessageText.c_str(), message, false, false, this, -1, false);
		StaticText->setWordWrap(true);
		StaticText->setSubElement(true);
		StaticText->grab();
	}
	else
	{
		StaticText->setRelativePosition(message);
		StaticText->setText(MessageText.c_str());
	}

	// The height is measured only after the width is set, because word wrap makes it depend on the
	// width. The text rectangle is then cut to that height.
	const s32 textHeight = StaticText->getTextHeight();
	message = StaticText->getRelativePosition();
	message.LowerRightCorner.Y = message.UpperLeftCorner.Y + textHeight;
	StaticText->setRelativePosition(message);

	// Leaves half a button height above the text, between text and buttons, and below the buttons.
	// With text 40, bh 30 and title 17, the text starts at 32, the buttons run from 87 to 117 and
	// the box is 132 high. In a parent 600 high its top is then 234.
	const s32 boxHeight = textHeight + (5 * bh) / 2 + title;
	const s32 parentHeight = Parent ? Parent->getAbsolutePosition().getHeight() : boxHeight;
	const s32 top = (parentHeight - boxHeight) / 2;
	setRelativePosition(core::rect<s32>(RelativeRect.UpperLeftCorner.X, top, RelativeRect.LowerRightCorner.X,
	                                    top + boxHeight));

	// Counts the requested buttons to centre the row. With two buttons, bw 80, gap 15 and a width
	// of 400, the first starts at (400 - 190) / 2 = 105 and the second at 200.
	const s32 count = std::popcount(static_cast<u32>(Flags & (EMBF_OK | EMBF_CANCEL | EMBF_YES | EMBF_NO)));
	core::rect<s32> button;
	button.UpperLeftCorner.X = (AbsoluteClippingRect.getWidth() - (bw + gap) * count) / 2;
	button.UpperLeftCorner.Y = msgTop + textHeight + bh / 2;
	button.LowerRightCorner.X = button.UpperLeftCorner.X + bw;
	button.LowerRightCorner.Y = button.UpperLeftCorner.Y + bh;

	// The order of the rows sets the order on screen and which button gets the focus first. Each
	// row refers to the member pointer itself, so assigning through it updates the member.
	const struct
	{
		s32 flag;
		IGUIButton*& button;
		EGUI_DEFAULT_TEXT text;
	} rows[] = {{EMBF_OK, OkButton, EGDT_MSG_BOX_OK},
	            {EMBF_CANCEL, CancelButton, EGDT_MSG_BOX_CANCEL},
	            {EMBF_YES, YesButton, EGDT_MSG_BOX_YES},
	            {EMBF_NO, NoButton, EGDT_MSG_BOX_NO}};
	IGUIButton* focusCandidate = nullptr;
	for (const auto& row : rows)
	{
		if (Flags & row.flag)
		{
			if (!row.button)
			{
				row.button = Environment->addButton(button, this, -1, nullptr, nullptr);
				row.button->setSubElement(true);
				// The box keeps its own reference, so the pointer stays valid even if the button
				// is taken out of the element tree.
				row.button->grab();
			}
			else
				row.button->setRelativePosition(button);
			row.button->setText(skin->getDefaultText(row.text));
			button.UpperLeftCorner.X += bw + gap;
			button.LowerRightCorner.X += bw + gap;
			if (!focusCandidate)
				focusCandidate = row.button;
		}
		else if (row.button)
		{
			// The button leaves the tree first, then the box gives up its reference. Setting null
			// makes the key and click handling treat this answer as unavailable.
			row.button->remove();
			row.button->drop();
			row.button = nullptr;
		}
	}
	if (focusCandidate && Environment->hasFocus(this))
		Environment->setFocus(focusCandidate);
}

bool CGUIMessageBox::answer(EGUI_EVENT_TYPE kind)
{
	return reportAndRemove(this, kind);
}

void CGUIMessageBox::press(IGUIButton* button)
{
	// Shows the button held down and notes that a key press is pending; onKey gives the answer
	// when the key is released.
	button->setPressed(true);
	Pressed = true;
}

// Key down only presses a button, and key up answers. Return down presses OkButton, and Return up
// then reports GUIEV_MESSAGEBOX_OK. Key down returns false, so OnEvent still passes it to the
// window.
bool CGUIMessageBox::onKey(const SEvent::SKeyInput& key)
{
	if (key.PressedDown)
	{
		switch (key.Key)
		{
		case KeyReturn:
			if (OkButton)
				press(OkButton);
			break;
		case KeyEscape:
			// Escape during a pending press calls it off. Clearing Pressed also makes the release
			// of Escape do nothing, so the box stays open.
			if (Pressed)
			{
				for (IGUIButton* b : {OkButton, YesButton, NoButton})
					if (b)
						b->setPressed(false);
				Pressed = false;
			}
			else if (CancelButton)
				press(CancelButton);
			else if (CloseButton && CloseButton->isVisible())
				press(CloseButton);
			break;
		case KeyY:
			if (YesButton)
				press(YesButton);
			break;
		case KeyN:
			if (NoButton)
				press(NoButton);
			break;
		default:
			break;
		}
		return false;
	}
	// Ignores a release with no press seen by this box, such as a key already held when the box
	// appeared.
	if (!Pressed)
		return false;
	if (key.Key == KeyReturn && OkButton)
		return answer(GUIEV_MESSAGEBOX_OK);
	if (key.Key == KeyEscape && (CancelButton || CloseButton))
		return answer(GUIEV_MESSAGEBOX_CANCEL);
	if (key.Key == KeyY && YesButton)
		return answer(GUIEV_MESSAGEBOX_YES);
	if (key.Key == KeyN && NoButton)
		return answer(GUIEV_MESSAGEBOX_NO);
	return false;
}

bool CGUIMessageBox::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return CGUIWindow::OnEvent(event);
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == GUIEV_BUTTON_CLICKED)
	{
		const IGUIElement* caller = event.GUIEvent.Caller;
		// The null test matters because missing buttons are null too, and an event without a
		// caller would otherwise match one of them.
		if (caller && caller == OkButton)
			return answer(GUIEV_MESSAGEBOX_OK);
		if (caller && (caller == CancelButton || caller == CloseButton))
			return answer(GUIEV_MESSAGEBOX_CANCEL);
		if (caller && caller == YesButton)
			return answer(GUIEV_MESSAGEBOX_YES);
		if (caller && caller == NoButton)
			return answer(GUIEV_MESSAGEBOX_NO);
	}
	else if (event.EventType == EET_KEY_INPUT_EVENT && onKey(event.KeyInput))
		return true;
	return CGUIWindow::OnEvent(event);
}

void CGUIMessageBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	CGUIWindow::serializeAttributes(out, options);
	// Flags is stored as one boolean for each button. The names must match those read in
	// deserializeAttributes.
	out->addBool("OkayButton", (Flags & EMBF_OK) != 0);
	out->addBool("CancelButton", (Flags & EMBF_CANCEL) != 0);
	out->addBool("YesButton", (Flags & EMBF_YES) != 0);
	out->addBool("NoButton", (Flags & EMBF_NO) != 0);
	out->addString("MessageText", MessageText.c_str());
}

void CGUIMessageBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	// Flags is rebuilt from the four booleans alone, so no earlier bit survives loading.
	Flags = (in->getAttributeAsBool("OkayButton") ? EMBF_OK : 0) |
	        (in->getAttributeAsBool("CancelButton") ? EMBF_CANCEL : 0) |
	        (in->getAttributeAsBool("YesButton") ? EMBF_YES : 0) |
	        (in->getAttributeAsBool("NoButton") ? EMBF_NO : 0);
	MessageText = in->getAttributeAsStringW("MessageText");
	CGUIWindow::deserializeAttributes(in, options);
	// Runs last so that the children are laid out from the loaded flags and text, after the window
	// has read its own attributes.
	refreshControls();
}
} // namespace zov::gui
