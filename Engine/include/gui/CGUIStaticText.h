/*
 * Shows one text, either directly or as the lines that breakText stores in BrokenText. Text, font,
 * width and wrap mode decide where lines end, so a change to one of them calls for a new pass
 * before the lines are used again. The background and border switches are plain flags that are
 * simply stored.
 */
#pragma once

// The GUI's label: one text on an optional background in an optional sunken
// border, placed by alignment on one line or word-wrapped to the width.
#include "core/zovArray.h"
#include "gui/IGUIStaticText.h"

namespace zov::gui
{
class CGUIStaticText : public IGUIStaticText
{
public:
	CGUIStaticText(const wchar_t* text, bool border, IGUIEnvironment* environment, IGUIElement* parent,
	               s32 id, const core::rect<s32>& rectangle, bool background = false);
	~CGUIStaticText() override;

	void draw() override;
	void setText(const wchar_t* text) override;
	void updateAbsolutePosition() override;
	void setOverrideFont(IGUIFont* font = nullptr) override;
	IGUIFont* getOverrideFont() const override { return OverrideFont; }
	void setOverrideColor(video::SColor color) override;
	video::SColor getOverrideColor() const override { return OverrideColor; }
	// Changes only the flag; OverrideColor keeps its value, so switching off and on again brings
	// the same colour back.
	void enableOverrideColor(bool enable) override { OverrideColorEnabled = enable; }
	bool isOverrideColorEnabled() const override { return OverrideColorEnabled; }
	void setBackgroundColor(video::SColor color) override;
	void setDrawBackground(bool draw) override { Background = draw; }
	void setDrawBorder(bool draw) override { Border = draw; }
	void setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical) override;
	void setWordWrap(bool enable) override;
	bool isWordWrapEnabled() const override { return WordWrap; }
	s32 getTextHeight() const override;
	s32 getTextWidth() const override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// The lines of the last word-wrap pass.
	const core::array<core::stringw>& getBrokenText() const { return BrokenText; }

private:
	void breakText();
	IGUIFont* activeFont() const;

	// getBrokenText hands this array out by reference, so its content changes under the caller
	// with the next wrap pass.
	core::array<core::stringw> BrokenText;
	// Null means that no font of its own is set.
	IGUIFont* OverrideFont = nullptr;
	// Border and Background have no default here; the constructor must set both.
	bool Border;
	EGUI_ALIGNMENT HTextAlign = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT VTextAlign = EGUIA_UPPERLEFT;
	bool OverrideColorEnabled = false;
	bool WordWrap = false;
	bool Background;
	video::SColor OverrideColor{101, 255, 255, 255};
	video::SColor BackgroundColor{101, 210, 210, 210};
	// Kept apart from OverrideFont because the font in use can change without a call to
	// setOverrideFont, which would leave the line breaks outdated.
	IGUIFont* LastBreakFont = nullptr;
};
} // namespace zov::gui
