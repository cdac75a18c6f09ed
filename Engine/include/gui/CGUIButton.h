/*
 * Declares a button whose event handling, drawing and attribute storage share one set of state:
 * the pressed flag, the mode flags, and the optional images, sprites and font. Input enters
 * through OnEvent and a click leaves through sendClick, while draw works from whatever state the
 * setters and events have left.
 */
#pragma once

// The GUI's push button: optional 3D border, images and sprites for the up and
// down looks, a centred caption; plain (clicks on release) or toggling.
#include "gui/IGUIButton.h"

namespace zov::gui
{
class CGUIButton : public IGUIButton
{
public:
	CGUIButton(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle,
	           bool noclip = false);
	~CGUIButton() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	void setOverrideFont(IGUIFont* font = nullptr) override;
	void setImage(video::ITexture* image = nullptr) override;
	void setImage(video::ITexture* image, const core::rect<s32>& pos) override;
	void setPressedImage(video::ITexture* image = nullptr) override;
	void setPressedImage(video::ITexture* image, const core::rect<s32>& pos) override;
	void setSpriteBank(IGUISpriteBank* bank) override;
	void setSprite(EGUI_BUTTON_STATE state, s32 index,
	               video::SColor color = video::SColor(255, 255, 255, 255), bool loop = false) override;
	// Changes the mode alone: a button that is pressed at that moment stays pressed across the
	// switch.
	void setIsPushButton(bool isPushButton) override { IsPushButton = isPushButton; }
	void setPressed(bool pressed) override;
	bool isPressed() const override { return Pressed; }
	void setUseAlphaChannel(bool useAlphaChannel) override { UseAlphaChannel = useAlphaChannel; }
	bool isAlphaChannelUsed() const override { return UseAlphaChannel; }
	bool isPushButton() const override { return IsPushButton; }
	void setDrawBorder(bool border) override { Border = border; }
	bool isDrawingBorder() const override { return Border; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	struct ButtonSprite
	{
		// A slot that was never set holds -1, which is no valid index, and a colour of 0 rather
		// than the opaque white that setSprite defaults to.
		s32 Index = -1;
		video::SColor Color{0};
		bool Loop = false;
	};

	// Reports the click to the parent; touches nothing of this button afterwards.
	void sendClick();
	void drawSprite(EGUI_BUTTON_STATE state, const core::position2d<s32>& center);

	bool Pressed = false;
	bool IsPushButton = false;
	bool UseAlphaChannel = false;
	bool Border = true;
	u32 ClickTime = 0;
	IGUISpriteBank* SpriteBank = nullptr;
	IGUIFont* OverrideFont = nullptr;
	// Indexed by EGUI_BUTTON_STATE, so EGBS_COUNT is the length and not itself a usable state.
	ButtonSprite ButtonSprites[EGBS_COUNT];
	video::ITexture* Image = nullptr;
	video::ITexture* PressedImage = nullptr;
	// Held apart from the texture, so replacing Image alone leaves the previous area in force.
	core::rect<s32> ImageRect;
	core::rect<s32> PressedImageRect;
};
} // namespace zov::gui
