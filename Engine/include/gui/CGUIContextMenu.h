#pragma once

// The GUI's pop-up menu: a vertical list of items whose sub menus open to the
// right as the pointer passes; a free-standing one removes itself when it
// loses the focus or a click ends it. Base of the menu bar.
#include "gui/IGUIContextMenu.h"
#include "video/SColor.h"

#include <vector>

namespace zov::gui
{
class IGUIFont;
class IGUISkin;

class CGUIContextMenu : public IGUIContextMenu
{
public:
	CGUIContextMenu(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	                const core::rect<s32>& rectangle, bool getFocus = true, bool allowFocus = true);
	~CGUIContextMenu() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	void setVisible(bool visible) override;

	u32 getItemCount() const override { return static_cast<u32>(Items.size()); }
	u32 addItem(const wchar_t* text, s32 commandId = -1, bool enabled = true, bool hasSubMenu = false,
	            bool checked = false) override;
	void addSeparator() override;
	const wchar_t* getItemText(u32 idx) const override;
	void setItemText(u32 idx, const wchar_t* text) override;
	bool isItemEnabled(u32 idx) const override;
	void setItemEnabled(u32 idx, bool enabled) override;
	void setItemChecked(u32 idx, bool enabled) override;
	bool isItemChecked(u32 idx) const override;
	void removeItem(u32 idx) override;
	void removeAllItems() override;
	s32 getSelectedItem() const override { return Highlighted; }
	s32 getItemCommandId(u32 idx) const override;
	void setItemCommandId(u32 idx, s32 id) override;
	IGUIContextMenu* getSubMenu(u32 idx) const override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void setSubMenu(u32 index, CGUIContextMenu* menu);
	// Where item events go once the menu has no parent; passed down to sub menus.
	void setEventParent(IGUIElement* parent);
	void closeAllSubMenus();
	bool hasOpenSubMenu() const;

protected:
	struct SItem
	{
		core::stringw Text;
		bool IsSeparator = false;
		bool Enabled = true;
		bool Checked = false;
		core::dimension2d<s32> Size{0, 0};
		s32 Offset = 0;
		CGUIContextMenu* SubMenu = nullptr;
		s32 CommandId = -1;
	};

	virtual void recalculateSize();
	// Highlights the item under the point (through open sub menus first); true when one was hit.
	virtual bool highlight(const core::position2d<s32>& p, bool canOpenSubMenu);
	// 0: the point is outside, 1: an item was chosen, 2: inside but nothing choosable.
	virtual u32 sendClick(const core::position2d<s32>& p);
	virtual core::rect<s32> getHRect(const SItem& i, const core::rect<s32>& absolute) const;
	virtual core::rect<s32> getRect(const SItem& i, const core::rect<s32>& absolute) const;
	// Takes the skin's menu font; true when it changed since the last call.
	bool refreshFont();
	// The skin to draw with, null while hidden or without one; the font and the
	// item sizes are brought up to date first.
	IGUISkin* prepareDraw();
	// Grey while disabled, the highlight text colour while highlighted.
	static video::SColor itemTextColor(const IGUISkin* skin, const SItem& item, bool highlighted);
	// Sends the click; a choice or a click outside ends the focus.
	void clickAt(const core::position2d<s32>& p);
	IGUIFont* menuFont() const;

	std::vector<SItem> Items;
	s32 Highlighted = -1;
	core::position2d<s32> Position;
	u32 HighlightTime = 0;
	IGUIElement* EventParent = nullptr;
	bool AllowFocus;
	IGUIFont* LastFont = nullptr;
};
} // namespace zov::gui
