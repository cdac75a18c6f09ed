#pragma once

// The GUI's colour-select dialog: a hue ring and seven value rows (alpha, red,
// green, blue, hue, saturation, lightness), each an edit box that shows its
// scroll bar's value. OK and Cancel report to the parent, then the dialog
// removes itself.
#include "gui/CGUIDialogButtons.h"
#include "gui/CGUIDragTracker.h"
#include "gui/IGUIColorSelectDialog.h"

#include <vector>

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
class IGUIButton;
class IGUIEditBox;
class IGUIImage;
class IGUIScrollBar;

class CGUIColorSelectDialog : public IGUIColorSelectDialog
{
public:
	CGUIColorSelectDialog(const wchar_t* title, IGUIEnvironment* environment, IGUIElement* parent, s32 id);
	~CGUIColorSelectDialog() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	// Paints the ring and adds it to the driver as "#colorring".
	void buildColorRing(const core::dimension2d<s32>& size, s32 supersample);

	IGUIButton* getCloseButton() const { return Buttons.getClose(); }
	IGUIButton* getOKButton() const { return Buttons.getOK(); }
	IGUIButton* getCancelButton() const { return Buttons.getCancel(); }
	IGUIImage* getColorRing() const { return RingImage; }
	video::ITexture* getColorRingTexture() const { return RingTexture; }
	u32 getRowCount() const { return static_cast<u32>(Battery.size()); }
	IGUIEditBox* getEditBox(u32 row) const { return row < Battery.size() ? Battery[row].Edit : nullptr; }
	IGUIScrollBar* getScrollBar(u32 row) const { return row < Battery.size() ? Battery[row].Bar : nullptr; }

private:
	struct Row
	{
		IGUIEditBox* Edit;
		IGUIScrollBar* Bar;
		s32 Lower;
	};

	CGUIDragTracker Drag;
	CGUIDialogButtons Buttons;
	std::vector<Row> Battery;
	IGUIImage* RingImage = nullptr;
	video::ITexture* RingTexture = nullptr;
};
} // namespace zov::gui
