/*
 * Replaces the skin's font with one whose measures can be worked out by hand and routes events
 * into a log, so tests can state exact positions and reports. `SetUp` fixes the clock, creates the
 * device, installs the font and adds the panel, in that order, and `TearDown` releases the device
 * before the font. The static helpers build events or send them to an element.
 */
#pragma once

// Fixture of the widget tests: a null-driver device whose skin font has
// glyphs 6 x 12 pixels (rows of 16), and a panel under the root that logs every
// GUI event its children report.
#include "GuiTestHelpers.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace zov::test
{
// Every character 6 wide, every line 12 high; draws nothing but counts draws.
class FixedFont : public gui::IGUIFont
{
public:
	void draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color, bool, bool,
	          const core::rect<s32>*) override
	{
		// Null text is recorded as empty, since a wide string can't be built from null.
		Drawn.push_back({text ? text : L"", position, color.color()});
	}
	void draw(const char*, const core::rect<s32>&, video::SColor, bool, bool, const core::rect<s32>*) override
	{
	}
	void drawInTexture(const wchar_t*, video::ITexture*, const core::rect<s32>&, video::SColor, bool,
	                   bool) override
	{
	}
	void drawInTexture(const char*, video::ITexture*, const core::rect<s32>&, video::SColor, bool,
	                   bool) override
	{
	}
	core::dimension2d<s32> getDimension(const wchar_t* text) const override
	{
		// Null text has no width but still the height of a line.
		return core::dimension2d<s32>(text ? 6 * static_cast<s32>(std::wcslen(text)) : 0, 12);
	}
	core::dimension2d<s32> getDimension(const char* text) const override
	{
		return core::dimension2d<s32>(text ? 6 * static_cast<s32>(std::strlen(text)) : 0, 12);
	}
	s32 getCharacterFromPos(const wchar_t* text, s32 x) const override
	{
		const s32 i = x / 6;
		// For "abc", x 17 gives 2 and x 18 gives -1. Negative x is tested separately because -5 /
		// 6 is 0.
		return text && x >= 0 && i < static_cast<s32>(std::wcslen(text)) ? i : -1;
	}
	void setKerningWidth(s32) override {}
	void setKerningHeight(s32) override {}
	void setBorder(s32, video::SColor) override {}
	s32 getKerningWidth(const wchar_t* = nullptr, const wchar_t* = nullptr) const override { return 0; }
	s32 getKerningHeight() const override { return 0; }
	void setTracking(s32) override {}
	s32 getTracking() const override { return 0; }

	struct Text
	{
		std::wstring Str;
		core::rect<s32> Rect;
		u32 Color;
	};
	std::vector<Text> Drawn;
};

class WidgetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		os::Timer::setTime(100000);
		device = createTestDevice(video::EDK_NULL, core::dimension2d<s32>(480, 320));
		ASSERT_NE(device, nullptr);
		env = device->getGUIEnvironment();
		font = new FixedFont();
		env->getSkin()->setFont(font);
		panel = new Panel(env, env->getRootGUIElement(), core::rect<s32>(0, 0, 480, 320), log);
		// The root element keeps the panel alive; `panel` is only borrowed from here on.
		panel->drop();
	}
	void TearDown() override
	{
		// Both checks are needed: a failed assertion in `SetUp` still leads here, with the font
		// not yet made.
		if (device)
			device->drop();
		if (font)
			font->drop();
	}

	using Panel = LogPanel;

	static SEvent wheel(f32 value)
	{
		SEvent e = mouseEvent(EMIE_MOUSE_WHEEL, 0, 0);
		e.MouseInput.Wheel = value;
		return e;
	}
	static SEvent typed(wchar_t c)
	{
		// Key code 0, so only the character carries meaning.
		SEvent e = keyEvent(0, true);
		e.KeyInput.Char = c;
		return e;
	}
	// Clicks at a point (press, release) on one element directly.
	static void click(gui::IGUIElement* e, s32 x, s32 y)
	{
		e->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, x, y));
		e->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, x, y));
	}

	ZovDevice* device = nullptr;
	gui::IGUIEnvironment* env = nullptr;
	FixedFont* font = nullptr;
	Panel* panel = nullptr;
	EventLog log;
};
} // namespace zov::test
