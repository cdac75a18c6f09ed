/*
 * Holds the pages in one ordered list and marks the shown one by its index in ActiveTab. The
 * header row has its own state, made of the first shown header, the button area's width and
 * whether the arrows are visible, which drawing and hit testing must read alike so that a click
 * lands on the header seen there. Changes to pages, captions, size or extra width can alter that
 * state.
 */
#pragma once

// The GUI's tab control: page headers along the top or bottom edge, one page
// shown, arrow buttons scrolling the header row when it overflows.
#include "gui/IGUITabControl.h"

#include <vector>

namespace zov::gui
{
class CGUITab;
class IGUIButton;

class CGUITabControl : public IGUITabControl
{
public:
	CGUITabControl(IGUIEnvironment* environment, IGUIElement* parent, const core::rect<s32>& rectangle,
	               bool fillBackground = true, bool border = true, s32 id = -1);
	~CGUITabControl() override;

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	// A page is both a child element and an entry in Tabs, so removing the child has to drop the
	// entry too; a pointer left behind could outlive its page.
	void removeChild(IGUIElement* child) override;
	void draw() override;

	IGUITab* addTab(const wchar_t* caption, s32 id = -1) override;
	// Inserts an existing page at its number (used when pages are read from files).
	void addTab(CGUITab* tab);
	s32 getTabCount() const override { return static_cast<s32>(Tabs.size()); }
	IGUITab* getTab(s32 idx) const override;
	bool setActiveTab(s32 idx) override;
	// A literal 0 selects the index overload above, while nullptr selects this one.
	bool setActiveTab(IGUIElement* tab) override;
	s32 getActiveTab() const override { return ActiveTab; }
	void setTabHeight(s32 height) override;
	s32 getTabHeight() const override { return TabHeight; }
	void setTabVerticalAlignment(EGUI_ALIGNMENT alignment) override;
	EGUI_ALIGNMENT getTabVerticalAlignment() const override { return TabVerticalAlignment; }
	void setTabExtraWidth(s32 extraWidth) override;
	s32 getTabExtraWidth() const override { return TabExtraWidth; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	bool areScrollButtonsShown() const { return ScrollButtonsShown; }
	s32 getButtonAreaWidth() const { return ButtonAreaWidth; }
	s32 getFirstShownTab() const { return FirstShownTab; }
	IGUIButton* getScrollLeftButton() const { return ScrollLeftButton; }
	IGUIButton* getScrollRightButton() const { return ScrollRightButton; }

private:
	void recalculateScrollBar();
	// The flag matters because the arrows take room from the headers: headers of 190 pixels fit a
	// row of 200, but no longer do once 40 of it go to the buttons.
	bool needScrollControl(s32 startIndex, bool withScrollControl);
	bool selectTab(const core::position2d<s32>& p);
	s32 headerWidth(s32 index) const;
	void drawHeader(IGUITab* tab, bool active, const core::rect<s32>& r);

	std::vector<CGUITab*> Tabs;
	// An index into Tabs, -1 while no page is active, so it must be checked before use as a
	// subscript.
	s32 ActiveTab = -1;
	bool Border;
	bool FillBackground;
	s32 TabHeight = 32;
	EGUI_ALIGNMENT TabVerticalAlignment = EGUIA_UPPERLEFT;
	s32 TabExtraWidth = 20;
	bool ScrollButtonsShown = false;
	s32 ButtonAreaWidth = 0;
	s32 FirstShownTab = 0;
	IGUIButton* ScrollLeftButton = nullptr;
	IGUIButton* ScrollRightButton = nullptr;
};
} // namespace zov::gui
