#pragma once

// The GUI's combo box: a sunken box showing the selected item, with a button
// that opens a list box of the items below it.
#include "gui/IGUIComboBox.h"

#include <vector>

namespace zov::gui
{
class IGUIButton;
class IGUIStaticText;
class IGUIListBox;

class CGUIComboBox : public IGUIComboBox
{
public:
	CGUIComboBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	const wchar_t* getText() const override { return getItem(static_cast<u32>(Selected)); }

	u32 getItemCount() const override { return static_cast<u32>(Items.size()); }
	const wchar_t* getItem(u32 index) const override;
	u32 addItem(const wchar_t* text) override;
	void removeItem(u32 index) override;
	void clear() override;
	s32 getSelected() const override { return Selected; }
	void setSelected(s32 index) override;
	void setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical) override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Opens the list below the box, or closes the open one.
	void openCloseMenu();
	IGUIListBox* getDropList() const { return DropList; }
	IGUIButton* getOpenButton() const { return OpenButton; }

private:
	void clampSelection();
	// Tells the parent; touches nothing of this box afterwards.
	void sendChanged();

	IGUIButton* OpenButton = nullptr;
	IGUIStaticText* SelectionLabel = nullptr;
	IGUIListBox* DropList = nullptr;
	std::vector<core::stringw> Items;
	s32 Selected = -1;
	bool FocusInside = false;
	IGUIElement* LastSeenFocus = nullptr;
	EGUI_ALIGNMENT HTextAlign = EGUIA_UPPERLEFT;
	EGUI_ALIGNMENT VTextAlign = EGUIA_CENTER;
};
} // namespace zov::gui
