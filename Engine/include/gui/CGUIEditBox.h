#pragma once

// The GUI's text field: caret, mouse and key selection, clipboard commands
// through the OS operator, a maximum length, word wrap, multi-line text,
// scrolling that keeps the caret visible and a masking password mode.
#include "gui/IGUIEditBox.h"

#include <string>
#include <vector>

namespace zov
{
class IOSOperator;
} // namespace zov

namespace zov::gui
{
class CGUIEditBox : public IGUIEditBox
{
public:
	CGUIEditBox(const wchar_t* text, bool border, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	            const core::rect<s32>& rectangle);
	~CGUIEditBox() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	void setText(const wchar_t* text) override;
	void updateAbsolutePosition() override;

	void setOverrideFont(IGUIFont* font = nullptr) override;
	void setOverrideColor(video::SColor color) override;
	void enableOverrideColor(bool enable) override { OverrideColorEnabled = enable; }
	void setDrawBorder(bool border) override { Border = border; }
	void setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical) override;
	void setWordWrap(bool enable) override;
	bool isWordWrapEnabled() const override { return WordWrap; }
	void setMultiLine(bool enable) override { MultiLine = enable; }
	bool isMultiLineEnabled() const override { return MultiLine; }
	void setAutoScroll(bool enable) override { AutoScroll = enable; }
	bool isAutoScrollEnabled() const override { return AutoScroll; }
	void setPasswordBox(bool passwordBox, wchar_t passwordChar = L'*') override;
	bool isPasswordBox() const override { return PasswordBox; }
	core::dimension2d<s32> getTextDimension() override;
	void setMax(u32 max) override;
	u32 getMax() const override { return Max; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// The lines of the last line-breaking pass.
	const std::vector<std::wstring>& getBrokenText() const { return BrokenText; }
	s32 getCursorPosition() const { return CursorPos; }
	s32 getMarkBegin() const { return MarkBegin; }
	s32 getMarkEnd() const { return MarkEnd; }

private:
	bool processKey(const SEvent& event);
	bool processControlKey(const SEvent::SKeyInput& key);
	bool processMouse(const SEvent& event);
	void inputChar(wchar_t c);
	void breakText();
	void setTextRect(s32 line);
	s32 getCursorPos(s32 x, s32 y);
	void calculateScrollPos();
	void sendEnter();

	IGUIFont* activeFont() const;
	bool lineMode() const { return WordWrap || MultiLine; }
	s32 lineCount() const;
	s32 getLineFromPos(s32 pos) const;
	// The text and start position of a line; the whole text while no lines exist.
	std::wstring lineText(s32 line) const;
	s32 lineStart(s32 line) const;
	s32 textLength() const { return static_cast<s32>(Text.size()); }
	bool hasMark() const { return MarkBegin != MarkEnd; }
	// The selection as a range inside the text.
	s32 markLow() const;
	s32 markHigh() const;
	void clearMark() { MarkBegin = MarkEnd = 0; }
	// Replaces the selection (or inserts at the caret) with the given text.
	std::wstring withMarkReplaced(const std::wstring& insert, s32& caret) const;
	s32 width(const std::wstring& text) const;
	core::rect<s32> indented(core::rect<s32> r) const;

	bool MouseMarking = false;
	bool Border;
	bool OverrideColorEnabled = false;
	s32 MarkBegin = 0;
	s32 MarkEnd = 0;
	video::SColor OverrideColor{101, 255, 255, 255};
	IGUIFont* OverrideFont = nullptr;
	IGUIFont* LastBreakFont = nullptr;
	IOSOperator* Operator = nullptr;
	u32 BlinkStartTime = 0;
	s32 CursorPos = 0;
	s32 HScrollPos = 0;
	s32 VScrollPos = 0;
	u32 Max = 0;
	bool WordWrap = false;
	bool MultiLine = false;
	bool AutoScroll = true;
	bool PasswordBox = false;
	wchar_t PasswordChar = L'*';
	EGUI_ALIGNMENT HTextAlign = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT VTextAlign = EGUIA_CENTER;
	std::vector<std::wstring> BrokenText;
	std::vector<s32> BrokenTextPositions;
	core::rect<s32> CurrentTextRect{0, 0, 1, 1};
	core::rect<s32> FrameRect;
};
} // namespace zov::gui
