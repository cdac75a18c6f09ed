/*
 * Each drawing override appends its arguments to a list and then forwards the call to the metallic
 * skin, so the driver still receives the real drawing. The lists keep call order, which lets a
 * test compare entries by index. They grow until clear() is called, so a test empties them before
 * the redraw it wants to examine.
 */
#pragma once

// A metallic skin that records the sunken panes, icons and rectangles widgets
// ask it for (with their rectangles and colours) before drawing them.
#include "zov.h"

#include <vector>

namespace zov::test
{
class SkinRecorder : public gui::CGUISkin
{
public:
	explicit SkinRecorder(video::IVideoDriver* driver) : gui::CGUISkin(gui::EGST_WINDOWS_METALLIC, driver) {}

	struct Pane
	{
		core::rect<s32> Rect;
		u32 Color;
		bool Flat, Fill;
	};
	struct Icon
	{
		gui::EGUI_DEFAULT_ICON Icon;
		core::position2d<s32> Pos;
	};
	struct Fill
	{
		core::rect<s32> Rect;
		// Packed 32-bit colour, directly comparable with getColor(...).color().
		u32 Color;
	};

	void draw3DSunkenPane(gui::IGUIElement* element, video::SColor color, bool flat, bool fill,
	                      const core::rect<s32>& r, const core::rect<s32>* clip = nullptr) override
	{
		Panes.push_back({r, color.color(), flat, fill});
		gui::CGUISkin::draw3DSunkenPane(element, color, flat, fill, r, clip);
	}
	void drawIcon(gui::IGUIElement* element, gui::EGUI_DEFAULT_ICON icon, const core::position2d<s32>& pos,
	              u32 start = 0, u32 now = 0, bool loop = false,
	              const core::rect<s32>* clip = nullptr) override
	{
		// Animation times, loop flag and clip are forwarded but not recorded.
		Icons.push_back({icon, pos});
		gui::CGUISkin::drawIcon(element, icon, pos, start, now, loop, clip);
	}
	void draw2DRectangle(gui::IGUIElement* element, const video::SColor& color, const core::rect<s32>& r,
	                     const core::rect<s32>* clip = nullptr) override
	{
		Fills.push_back({r, color.color()});
		gui::CGUISkin::draw2DRectangle(element, color, r, clip);
	}
	void clear()
	{
		Panes.clear();
		Icons.clear();
		Fills.clear();
	}

	std::vector<Pane> Panes;
	std::vector<Icon> Icons;
	std::vector<Fill> Fills;
};
} // namespace zov::test
