/*
 * Keeps the look of the GUI in arrays indexed by the EGUI_DEFAULT_* enumerators and paints with
 * the video driver handed to the constructor. Elements look up single values by enumerator, or
 * pass a rectangle and an optional clip to have a whole shape drawn. The private helpers at the
 * end carry the fills and frame lines that such shapes are made of.
 */
#pragma once

// The default skin in its classic, metallic and burning kinds: colour, size,
// text, icon and font tables and the drawing of panes, frames and icons.
#include "core/zovString.h"
#include "gui/IGUISkin.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::gui
{
class CGUISkin : public IGUISkin
{
public:
	CGUISkin(EGUI_SKIN_TYPE type, video::IVideoDriver* driver);
	~CGUISkin() override;

	video::SColor getColor(EGUI_DEFAULT_COLOR color) const override;
	void setColor(EGUI_DEFAULT_COLOR which, video::SColor newColor) override;
	s32 getSize(EGUI_DEFAULT_SIZE size) const override;
	const wchar_t* getDefaultText(EGUI_DEFAULT_TEXT text) const override;
	void setDefaultText(EGUI_DEFAULT_TEXT which, const wchar_t* newText) override;
	void setSize(EGUI_DEFAULT_SIZE which, s32 size) override;
	// Default arguments are chosen by the static type of the caller's pointer, so this one has to
	// agree with the one in IGUISkin; otherwise the same call would pick different fonts through
	// the two classes.
	IGUIFont* getFont(EGUI_DEFAULT_FONT which = EGDF_DEFAULT) const override;
	void setFont(IGUIFont* font, EGUI_DEFAULT_FONT which = EGDF_DEFAULT) override;
	IGUISpriteBank* getSpriteBank() const override { return SpriteBank; }
	void setSpriteBank(IGUISpriteBank* bank) override;
	u32 getIcon(EGUI_DEFAULT_ICON icon) const override;
	void setIcon(EGUI_DEFAULT_ICON icon, u32 index) override;
	void draw3DButtonPaneStandard(IGUIElement* element, const core::rect<s32>& rect,
	                              const core::rect<s32>* clip = nullptr) override;
	void draw3DButtonPanePressed(IGUIElement* element, const core::rect<s32>& rect,
	                             const core::rect<s32>* clip = nullptr) override;
	void draw3DSunkenPane(IGUIElement* element, video::SColor bgcolor, bool flat, bool fillBackGround,
	                      const core::rect<s32>& rect, const core::rect<s32>* clip = nullptr) override;
	// The one public draw call with a result: the caller gets a rectangle back and can lay out its
	// content from it.
	core::rect<s32> draw3DWindowBackground(IGUIElement* element, bool drawTitleBar,
	                                       video::SColor titleBarColor, const core::rect<s32>& rect,
	                                       const core::rect<s32>* clip = nullptr) override;
	void draw3DMenuPane(IGUIElement* element, const core::rect<s32>& rect,
	                    const core::rect<s32>* clip = nullptr) override;
	void draw3DToolBar(IGUIElement* element, const core::rect<s32>& rect,
	                   const core::rect<s32>* clip = nullptr) override;
	void draw3DTabButton(IGUIElement* element, bool active, const core::rect<s32>& rect,
	                     const core::rect<s32>* clip = nullptr,
	                     EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) override;
	// A tabHeight of -1 cannot be a real height, so it marks a height that was not given.
	void draw3DTabBody(IGUIElement* element, bool border, bool background, const core::rect<s32>& rect,
	                   const core::rect<s32>* clip = nullptr, s32 tabHeight = -1,
	                   EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) override;
	// With both times left at 0 the elapsed time is 0 as well, so an animated icon has not
	// advanced.
	void drawIcon(IGUIElement* element, EGUI_DEFAULT_ICON icon, const core::position2d<s32>& position,
	              u32 starttime = 0, u32 currenttime = 0, bool loop = false,
	              const core::rect<s32>* clip = nullptr) override;
	void draw2DRectangle(IGUIElement* element, const video::SColor& color, const core::rect<s32>& pos,
	                     const core::rect<s32>* clip = nullptr) override;
	EGUI_SKIN_TYPE getType() const override { return Type; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	// The private helpers give clip no default, so a draw method that forgets to hand its own clip
	// on fails to compile instead of painting outside it.
	void fill(video::SColor color, const core::rect<s32>& r, const core::rect<s32>* clip);
	void gradient(const core::rect<s32>& r, video::SColor lu, video::SColor ru, video::SColor ld,
	              video::SColor rd, const core::rect<s32>* clip);
	// Takes no colour, so what it paints has to come from the skin's own state.
	void faceFill(const core::rect<s32>& r, const core::rect<s32>* clip);
	// The frame lines of windows and menu panes; answers the client area.
	core::rect<s32> frameLines(const core::rect<s32>& r, const core::rect<s32>* clip);

	video::SColor Colors[EGDC_COUNT];
	// Sizes, Icons and Fonts are plain arrays without initializers: a slot the constructor leaves
	// out holds an indeterminate value. A new enumerator therefore needs a starting value there
	// too, and an unused font slot must be null.
	s32 Sizes[EGDS_COUNT];
	u32 Icons[EGDI_COUNT];
	IGUIFont* Fonts[EGDF_COUNT];
	IGUISpriteBank* SpriteBank = nullptr;
	// Each string owns its characters, so a pointer obtained from getDefaultText should not be
	// kept across a setDefaultText for the same entry.
	core::stringw Texts[EGDT_COUNT];
	video::IVideoDriver* Driver;
	// Members are initialized in declaration order, so UseGradient comes before Type; an
	// initializer for it must read the constructor's type argument, not the Type member.
	bool UseGradient;
	EGUI_SKIN_TYPE Type;
};
} // namespace zov::gui
