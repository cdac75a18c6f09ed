/*
 * Declares the abstract button that callers hold, while a derived class supplies the drawing and
 * the press handling. Pictures can come from textures set directly or from a sprite bank whose
 * sprites are chosen per button state.
 */
#pragma once

// A push button: a plain one is pressed while held and clicks on release; a
// push button toggles on each click. Reports GUIEV_BUTTON_CLICKED to its parent.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
class IGUIFont;
class IGUISpriteBank;

enum EGUI_BUTTON_STATE : s32
{
	EGBS_BUTTON_UP = 0,
	EGBS_BUTTON_DOWN,
	EGBS_BUTTON_MOUSE_OVER,
	EGBS_BUTTON_MOUSE_OFF,
	EGBS_BUTTON_FOCUSED,
	EGBS_BUTTON_NOT_FOCUSED,
	// Must stay last: the six states above are numbered 0 to 5, which makes this 6, the size
	// needed by an array indexed by state.
	EGBS_COUNT
};

class IGUIButton : public IGUIElement
{
public:
	// Fixes the element type, so getType answers EGUIT_BUTTON for a derived button too.
	IGUIButton(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_BUTTON, environment, parent, id, rectangle)
	{
	}

	virtual void setOverrideFont(IGUIFont* font = nullptr) = 0;
	virtual void setImage(video::ITexture* image = nullptr) = 0;
	// Has no default for pos, so setImage(image) and setImage() both pick the overload above, the
	// latter with a null texture.
	virtual void setImage(video::ITexture* image, const core::rect<s32>& pos) = 0;
	virtual void setPressedImage(video::ITexture* image = nullptr) = 0;
	virtual void setPressedImage(video::ITexture* image, const core::rect<s32>& pos) = 0;
	virtual void setSpriteBank(IGUISpriteBank* bank) = 0;
	virtual void setSprite(EGUI_BUTTON_STATE state, s32 index,
	                       video::SColor color = video::SColor(255, 255, 255, 255), bool loop = false) = 0;
	virtual void setIsPushButton(bool isPushButton) = 0;
	virtual void setPressed(bool pressed) = 0;
	virtual bool isPressed() const = 0;
	virtual void setUseAlphaChannel(bool useAlphaChannel) = 0;
	virtual bool isAlphaChannelUsed() const = 0;
	virtual bool isPushButton() const = 0;
	virtual void setDrawBorder(bool border) = 0;
	virtual bool isDrawingBorder() const = 0;
};
} // namespace zov::gui
