/*
 * Rows live by value in one vector and are addressed by index, so an index kept by a caller may
 * name another row once rows are inserted, removed or swapped. Input enters through OnEvent, and
 * the private helpers turn a height or a typed character into a change of the single Selected
 * index. The scroll position and the row measures are kept beside the rows and have to be worked
 * out again when the rows, font or icons change.
 */
#pragma once

// The GUI's list box: rows in a sunken frame with a vertical scroll bar;
// selection by click, drag, hover, navigation keys and type-ahead search.
#include "gui/IGUIListBox.h"

#include <vector>

namespace zov::gui
{
class IGUIFont;
class IGUIScrollBar;

class CGUIListBox : public IGUIListBox
{
public:
	CGUIListBox(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle,
	            bool clip = true, bool drawBack = false, bool moveOverSelect = false);
	~CGUIListBox() override;

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	void draw() override;

	u32 getItemCount() const override { return static_cast<u32>(Items.size()); }
	const wchar_t* getListItem(u32 index) const override;
	// Passes -1 as the icon, the same value a fresh ListItem starts with, so a row added by text
	// alone carries no icon.
	u32 addItem(const wchar_t* text) override { return addItem(text, -1); }
	u32 addItem(const wchar_t* text, s32 icon) override;
	void removeItem(u32 index) override;
	s32 getIcon(u32 index) const override;
	void setSpriteBank(IGUISpriteBank* bank) override;
	void clear() override;
	s32 getSelected() const override { return Selected; }
	void setSelected(s32 index) override;
	void setAutoScrollEnabled(bool scroll) override { AutoScroll = scroll; }
	bool isAutoScrollEnabled() const override { return AutoScroll; }
	void setItemOverrideColor(u32 index, video::SColor color) override;
	void setItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType, video::SColor color) override;
	void clearItemOverrideColor(u32 index) override;
	void clearItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType) override;
	bool hasItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType) const override;
	video::SColor getItemOverrideColor(u32 index, EGUI_LISTBOX_COLOR colorType) const override;
	video::SColor getItemDefaultColor(EGUI_LISTBOX_COLOR colorType) const override;
	void setItem(u32 index, const wchar_t* text, s32 icon) override;
	s32 insertItem(u32 index, const wchar_t* text, s32 icon) override;
	void swapItems(u32 index1, u32 index2) override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	s32 getItemHeight() const { return ItemHeight; }
	IGUIScrollBar* getScrollBar() const { return ListScrollBar; }

private:
	struct ListItem
	{
		// Colour 0 is itself a valid colour, so the flag and not the colour's value tells whether
		// an override is set.
		struct Override
		{
			bool Use = false;
			video::SColor Color{0};
		};
		core::stringw Text;
		s32 Icon = -1;
		// One slot for each colour kind; a kind used as an index must stay below EGUI_LBC_COUNT.
		Override OverrideColors[EGUI_LBC_COUNT];
	};

	void recalculateItemHeight();
	void recalculateItemWidth(s32 icon);
	void recalculateScrollPos();
	void selectNew(s32 y, bool onlyHover);
	void typeAhead(wchar_t c);
	bool matchesPrefix(const core::stringw& text) const;
	video::SColor itemColor(const ListItem& item, EGUI_LISTBOX_COLOR kind) const;
	// Reports to the parent; touches nothing of this list box afterwards.
	void send(EGUI_EVENT_TYPE kind);
	// Static because the labels depend on the kind alone; both names come back through the
	// reference parameters.
	static bool getSerializationLabels(EGUI_LISTBOX_COLOR kind, const char*& useColorLabel,
	                                   const char*& colorLabel);

	std::vector<ListItem> Items;
	// -1 until a row is selected. In a comparison with the unsigned Items.size() it would turn
	// into a huge number, so the sign has to be tested or the size cast first.
	s32 Selected = -1;
	s32 ItemHeight = 0;
	s32 TotalItemHeight = 0;
	s32 IconColumnWidth = 0;
	IGUIFont* ItemFont = nullptr;
	IGUISpriteBank* SpriteBank = nullptr;
	IGUIScrollBar* ListScrollBar = nullptr;
	bool LeftButtonHeld = false;
	// DrawBack and MoveOverSelect have no default here, so the constructor must set them before
	// anything reads them.
	bool DrawBack;
	bool MoveOverSelect;
	u32 LastSelectTime = 0;
	bool AutoScroll = true;
	core::stringw TypedPrefix;
	u32 LastTypedTime = 0;
};
} // namespace zov::gui
