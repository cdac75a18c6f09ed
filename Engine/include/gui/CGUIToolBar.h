#pragma once

// The GUI's tool bar: spans its parent's width below the full-width bars at
// its top and lines buttons up from left to right.
#include "gui/IGUIToolBar.h"

namespace zov::gui
{
class CGUIToolBar : public IGUIToolBar
{
public:
	CGUIToolBar(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);

	bool OnEvent(const SEvent& event) override;
	void updateAbsolutePosition() override;
	void draw() override;
	IGUIButton* addButton(s32 id = -1, const wchar_t* text = nullptr, const wchar_t* tooltiptext = nullptr,
	                      video::ITexture* img = nullptr, video::ITexture* pressedimg = nullptr,
	                      bool isPushButton = false, bool useAlphaChannel = false) override;

private:
	s32 ButtonX = 5;
};
} // namespace zov::gui
