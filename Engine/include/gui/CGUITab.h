/*
 * Stores a page's number, colours and background switch. The setters only write their field, so a
 * change becomes visible with a later draw.
 */
#pragma once

// The GUI's tab page: a plain container placed by its tab control.
#include "gui/IGUITab.h"

namespace zov::gui
{
class CGUITab : public IGUITab
{
public:
	CGUITab(s32 number, IGUIEnvironment* environment, IGUIElement* parent, const core::rect<s32>& rectangle,
	        s32 id);

	void draw() override;
	s32 getNumber() const override { return Number; }
	// Writes the number and nothing else: the page keeps its place in the tab control's list, so
	// whoever reorders pages has to keep the two in step.
	void setNumber(s32 number) { Number = number; }
	void setDrawBackground(bool draw = true) override { DrawBackground = draw; }
	void setBackgroundColor(video::SColor c) override { BackColor = c; }
	bool isDrawingBackground() const override { return DrawBackground; }
	video::SColor getBackgroundColor() const override { return BackColor; }
	void setTextColor(video::SColor c) override { TextColor = c; }
	video::SColor getTextColor() const override { return TextColor; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	s32 Number;
	// Off at first, so BackColor has no visible effect until setDrawBackground turns it on.
	bool DrawBackground = false;
	video::SColor BackColor{0};
	video::SColor TextColor{255, 0, 0, 0};
};
} // namespace zov::gui
