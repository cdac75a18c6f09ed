#pragma once

// The GUI's menu bar: top-level items side by side along the top of the
// parent, each opening its sub menu below itself; choices happen on the press.
#include "gui/CGUIContextMenu.h"

namespace zov::gui
{
class CGUIMenu : public CGUIContextMenu
{
public:
	CGUIMenu(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	void draw() override;

protected:
	void recalculateSize() override;
	core::rect<s32> getHRect(const SItem& i, const core::rect<s32>& absolute) const override;
	core::rect<s32> getRect(const SItem& i, const core::rect<s32>& absolute) const override;
};
} // namespace zov::gui
