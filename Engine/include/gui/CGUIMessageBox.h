#pragma once

// A window with a word-wrapped message and up to four answer buttons (OK,
// Cancel, Yes, No); sizes itself to the message, answers Return, Escape, Y and
// N, reports the answer to its parent and removes itself.
#include "gui/CGUIWindow.h"

namespace zov::gui
{
class IGUIStaticText;

enum EMESSAGE_BOX_FLAG : s32
{
	EMBF_OK = 0x1,
	EMBF_CANCEL = 0x2,
	EMBF_YES = 0x4,
	EMBF_NO = 0x8
};

class CGUIMessageBox : public CGUIWindow
{
public:
	CGUIMessageBox(IGUIEnvironment* environment, const wchar_t* caption, const wchar_t* text, s32 flags,
	               IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);
	~CGUIMessageBox() override;

	bool OnEvent(const SEvent& event) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	// Lays the message and the buttons out again from the flags and the text.
	void refreshControls();

	IGUIButton* getOkButton() const { return OkButton; }
	IGUIButton* getCancelButton() const { return CancelButton; }
	IGUIButton* getYesButton() const { return YesButton; }
	IGUIButton* getNoButton() const { return NoButton; }
	IGUIStaticText* getStaticText() const { return StaticText; }

private:
	// Reports the answer to the parent, then removes the box.
	bool answer(EGUI_EVENT_TYPE kind);
	bool onKey(const SEvent::SKeyInput& key);
	void press(IGUIButton* button);

	IGUIButton* OkButton = nullptr;
	IGUIButton* CancelButton = nullptr;
	IGUIButton* YesButton = nullptr;
	IGUIButton* NoButton = nullptr;
	IGUIStaticText* StaticText = nullptr;
	s32 Flags;
	core::stringw MessageText;
	bool Pressed = false;
};
} // namespace zov::gui
