/*
 * Implements a button that either stays down while it is held or, as a push button, toggles.
 * OnEvent turns mouse, key and focus events into setPressed calls and reports clicks to the parent
 * through sendClick. draw then chooses border, picture, sprite and caption position from Pressed.
 * The time stored by setPressed is passed on as the start time of the sprite animation. Font,
 * textures and sprite bank are reference counted, and the destructor gives back one reference for
 * each pointer that is set.
 */
#include "gui/CGUIButton.h"

#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "gui/IGUISpriteBank.h"
#include "io/IAttributes.h"
#include "os/Timer.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
CGUIButton::CGUIButton(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                       const core::rect<s32>& rectangle, bool noclip)
    : IGUIButton(environment, parent, id, rectangle)
{
	setNotClipped(noclip);
	setTabStop(true);
	takeNextTabOrder();
}

CGUIButton::~CGUIButton()
{
	if (OverrideFont)
		OverrideFont->drop();
	// Image and PressedImage may be the same texture; each pointer then has its own reference, so
	// both are dropped.
	if (Image)
		Image->drop();
	if (PressedImage)
		PressedImage->drop();
	if (SpriteBank)
		SpriteBank->drop();
}

void CGUIButton::setPressed(bool pressed)
{
	// Leaving early on an unchanged state keeps ClickTime, so a repeated press does not restart
	// the sprite animation.
	if (pressed == Pressed)
		return;
	ClickTime = os::Timer::getTime();
	Pressed = pressed;
}

void CGUIButton::setOverrideFont(IGUIFont* font)
{
	replaceHeld(OverrideFont, font);
}

void CGUIButton::setSpriteBank(IGUISpriteBank* bank)
{
	replaceHeld(SpriteBank, bank);
}

void CGUIButton::setSprite(EGUI_BUTTON_STATE state, s32 index, video::SColor color, bool loop)
{
	// States outside the table have no entry to write.
	if (static_cast<u32>(state) >= EGBS_COUNT)
		return;
	// The bank has to be set before the sprites: without one the entry is reset to -1, which
	// drawSprite takes as no sprite.
	if (SpriteBank)
	{
		ButtonSprites[state].Index = index;
		ButtonSprites[state].Color = color;
		ButtonSprites[state].Loop = loop;
	}
	else
		ButtonSprites[state].Index = -1;
}

void CGUIButton::setImage(video::ITexture* image)
{
	replaceHeld(Image, image);
	// A null image leaves the old rectangle in place; draw() skips the picture then anyway.
	if (image)
		ImageRect = core::rect<s32>(core::position2d<s32>(0, 0), image->getOriginalSize());
	// The first picture also serves as the pressed one until setPressedImage replaces it. Later
	// calls leave an existing pressed picture alone.
	if (!PressedImage)
		setPressedImage(Image);
}

void CGUIButton::setImage(video::ITexture* image, const core::rect<s32>& pos)
{
	replaceHeld(Image, image);
	// The rectangle selects a part of the texture, not a place on the button; draw() centres that
	// part.
	ImageRect = pos;
	if (!PressedImage)
		setPressedImage(Image, pos);
}

void CGUIButton::setPressedImage(video::ITexture* image)
{
	replaceHeld(PressedImage, image);
	if (image)
		PressedImageRect = core::rect<s32>(core::position2d<s32>(0, 0), image->getOriginalSize());
}

void CGUIButton::setPressedImage(video::ITexture* image, const core::rect<s32>& pos)
{
	replaceHeld(PressedImage, image);
	PressedImageRect = pos;
}

void CGUIButton::sendClick()
{
	sendGUIEvent(Parent, this, GUIEV_BUTTON_CLICKED);
}

// Returns true when the event is consumed; whatever is not handled here goes to the base class,
// including every event of a disabled button.
bool CGUIButton::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	switch (event.EventType)
	{
	case EET_MOUSE_INPUT_EVENT:
	{
		const core::position2d<s32> p(event.MouseInput.X, event.MouseInput.Y);
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
		{
			// A press outside while the button has the focus gives the focus up and stays
			// unconsumed.
			if (Environment && Environment->hasFocus(this) && !AbsoluteClippingRect.isPointInside(p))
			{
				Environment->removeFocus(this);
				return false;
			}
			// A push button keeps its state on mouse down; it toggles on the release below.
			if (!IsPushButton)
				setPressed(true);
			if (Environment)
				Environment->setFocus(this);
			return true;
		}
		if (event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP)
		{
			// Saved before setPressed changes it, since the click test below compares old and new
			// state.
			const bool wasPressed = Pressed;
			// Releasing outside cancels: an ordinary button springs back and no click is sent.
			if (!AbsoluteClippingRect.isPointInside(p))
			{
				if (!IsPushButton)
					setPressed(false);
				return true;
			}
			if (!IsPushButton)
				setPressed(false);
			else
				setPressed(!Pressed);
			// An ordinary button clicks if it was down before the release, so a release without a
			// press does nothing. A push button has just flipped, for example from false to true,
			// so the states differ and it clicks.
			if ((!IsPushButton && wasPressed) || (IsPushButton && wasPressed != Pressed))
				sendClick();
			return true;
		}
		break;
	}
	case EET_KEY_INPUT_EVENT:
	{
		const SEvent::SKeyInput& k = event.KeyInput;
		if (k.PressedDown && (k.Key == KeyReturn || k.Key == KeySpace))
		{
			setPressed(IsPushButton ? !Pressed : true);
			return true;
		}
		// Escape takes back a held key: the later key release finds Pressed false and sends no
		// click.
		if (Pressed && !IsPushButton && k.PressedDown && k.Key == KeyEscape)
		{
			setPressed(false);
			return true;
		}
		if (Pressed && !k.PressedDown && (k.Key == KeyReturn || k.Key == KeySpace))
		{
			// The button goes up before the click is sent, so a handler already sees the released
			// state.
			if (!IsPushButton)
				setPressed(false);
			sendClick();
			return true;
		}
		break;
	}
	case EET_GUI_EVENT:
		// Without this, a button that loses the focus while held would stay down, and a later
		// release could still click.
		if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this &&
		    !IsPushButton)
			setPressed(false);
		break;
	default:
		break;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIButton::drawSprite(EGUI_BUTTON_STATE state, const core::position2d<s32>& center)
{
	// state indexes the table unchecked, so it must be below EGBS_COUNT; index -1 marks an entry
	// without a sprite.
	const ButtonSprite& s = ButtonSprites[state];
	if (SpriteBank && s.Index != -1)
		SpriteBank->draw2DSprite(static_cast<u32>(s.Index), center, &AbsoluteClippingRect, s.Color, ClickTime,
		                         os::Timer::getTime(), s.Loop, true);
}

void CGUIButton::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	video::IVideoDriver* driver = Environment ? Environment->getVideoDriver() : nullptr;
	// The override font wins over the skin's button font; with neither, the caption is left out.
	IGUIFont* font = OverrideFont ? OverrideFont : (skin ? skin->getFont(EGDF_BUTTON) : nullptr);
	const core::rect<s32>& r = AbsoluteRect;
	const core::rect<s32>* clip = &AbsoluteClippingRect;
	const core::position2d<s32> center((r.UpperLeftCorner.X + r.LowerRightCorner.X) / 2,
	                                   (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2);

	if (!Pressed)
	{
		if (Border && skin)
			skin->draw3DButtonPaneStandard(this, r, clip);
		if (Image && driver)
		{
			// Centres the picture: 32 pixels wide around centre x 60, it starts at x 44.
			const core::position2d<s32> corner(center.X - ImageRect.getWidth() / 2,
			                                   center.Y - ImageRect.getHeight() / 2);
			driver->draw2DImage(Image, corner, ImageRect, clip, video::SColor(0xFFFFFFFF), UseAlphaChannel);
		}
		drawSprite(EGBS_BUTTON_UP, center);
	}
	else
	{
		if (Border && skin)
			skin->draw3DButtonPanePressed(this, r, clip);
		if (PressedImage && driver)
		{
			core::position2d<s32> corner(center.X - PressedImageRect.getWidth() / 2,
			                             center.Y - PressedImageRect.getHeight() / 2);
			// If both states show the same picture part, it moves one pixel right and down so that
			// the press is visible. A separate pressed picture stays centred.
			if (PressedImage == Image && PressedImageRect == ImageRect)
				corner += core::position2d<s32>(1, 1);
			driver->draw2DImage(PressedImage, corner, PressedImageRect, clip, video::SColor(0xFFFFFFFF),
			                    UseAlphaChannel);
		}
		drawSprite(EGBS_BUTTON_DOWN, center);
	}

	if (Text.size() && font && skin)
	{
		core::rect<s32> textRect = r;
		// Moving just the top edge down makes the caption sit lower while pressed.
		if (Pressed)
			textRect.UpperLeftCorner.Y += 2;
		font->draw(Text.c_str(), textRect, skin->getColor(IsEnabled ? EGDC_BUTTON_TEXT : EGDC_GRAY_TEXT),
		           true, true, clip);
	}
	IGUIElement::draw();
}

void CGUIButton::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	out->addBool("PushButton", IsPushButton);
	// Pressed is stored for push buttons alone, as an ordinary button is down just while held;
	// reading sets it to false for those.
	if (IsPushButton)
		out->addBool("Pressed", Pressed);
	out->addTexture("Image", Image);
	out->addRect("ImageRect", ImageRect);
	out->addTexture("PressedImage", PressedImage);
	out->addRect("PressedImageRect", PressedImageRect);
	out->addBool("Border", Border);
	out->addBool("UseAlphaChannel", UseAlphaChannel);
}

void CGUIButton::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	// Has to be read before Pressed, whose meaning depends on it.
	IsPushButton = in->getAttributeAsBool("PushButton");
	Pressed = IsPushButton ? in->getAttributeAsBool("Pressed") : false;

	const core::rect<s32> r = in->getAttributeAsRect("ImageRect");
	// An invalid stored rectangle selects the overload that uses the texture's full original size.
	if (r.isValid())
		setImage(in->getAttributeAsTexture("Image"), r);
	else
		setImage(in->getAttributeAsTexture("Image"));
	// The pressed picture has to come after the normal one. setImage fills an empty PressedImage
	// from Image, and the stored value, even null, must then replace that.
	const core::rect<s32> pr = in->getAttributeAsRect("PressedImageRect");
	if (pr.isValid())
		setPressedImage(in->getAttributeAsTexture("PressedImage"), pr);
	else
		setPressedImage(in->getAttributeAsTexture("PressedImage"));

	setDrawBorder(in->getAttributeAsBool("Border"));
	UseAlphaChannel = in->getAttributeAsBool("UseAlphaChannel");
	updateAbsolutePosition();
}
} // namespace zov::gui
