#pragma once

// Helpers of the GUI tests: a driver that records its 2D draws with their
// arguments, a receiver that records the GUI events it gets, a panel that
// logs what its children report, device and event makers, colour channels of
// read-back pixels.
#include "RecordingVideoDriver.h"
#include "TestDevice.h"
#include "zov.h"

#include <vector>

namespace zov::test
{
class DrawRecorder : public RecordingVideoDriver
{
public:
	struct Fill
	{
		core::rect<s32> Rect;
		u32 Color[4];
		bool Gradient;
	};
	struct Image
	{
		const video::ITexture* Texture;
		core::position2d<s32> Pos;
		core::rect<s32> Source;
		u32 Color;
	};

	explicit DrawRecorder(core::dimension2d<s32> screen = core::dimension2d<s32>(320, 480))
	{
		OnResize(screen);
	}

	void draw2DRectangle(video::SColor color, const core::rect<s32>& pos, const core::rect<s32>*) override
	{
		Fills.push_back({pos, {color.color(), color.color(), color.color(), color.color()}, false});
	}
	void draw2DRectangle(const core::rect<s32>& pos, video::SColor lu, video::SColor ru, video::SColor ld,
	                     video::SColor rd, const core::rect<s32>*) override
	{
		Fills.push_back({pos, {lu.color(), ru.color(), ld.color(), rd.color()}, true});
	}
	void draw2DImage(const video::ITexture* texture, const core::position2d<s32>& pos,
	                 const core::rect<s32>& source, const core::rect<s32>*, video::SColor color,
	                 bool) override
	{
		Images.push_back({texture, pos, source, color.color()});
	}
	void clearDraws()
	{
		Fills.clear();
		Images.clear();
	}

	std::vector<Fill> Fills;
	std::vector<Image> Images;
};

// Records GUI events (caller and kind) and answers `Consume` for the kinds it lists.
class EventLog : public IEventReceiver
{
public:
	struct Entry
	{
		gui::IGUIElement* Caller;
		s32 Kind;
	};
	bool OnEvent(const SEvent& event) override
	{
		if (event.EventType != EET_GUI_EVENT)
		{
			++OtherEvents;
			return false;
		}
		Events.push_back({event.GUIEvent.Caller, event.GUIEvent.EventType});
		for (s32 k : Consume)
			if (k == event.GUIEvent.EventType)
				return true;
		return false;
	}
	std::vector<s32> kinds() const
	{
		std::vector<s32> k;
		for (const Entry& e : Events)
			k.push_back(e.Kind);
		return k;
	}
	// How many events of the kind came (from the caller, where one is named).
	size_t count(s32 kind, const gui::IGUIElement* caller = nullptr) const
	{
		size_t n = 0;
		for (const Entry& e : Events)
			n += e.Kind == kind && (!caller || e.Caller == caller);
		return n;
	}
	// The kinds got, without focus and hover traffic.
	std::vector<s32> reports() const
	{
		std::vector<s32> k;
		for (const Entry& e : Events)
			if (e.Kind > gui::GUIEV_ELEMENT_LEFT)
				k.push_back(e.Kind);
		return k;
	}

	std::vector<Entry> Events;
	std::vector<s32> Consume;
	int OtherEvents = 0;
};

// A plain element that logs the GUI events reaching it, then passes them on
// (unless the log consumes them).
struct LogPanel : gui::IGUIElement
{
	LogPanel(gui::IGUIEnvironment* env, gui::IGUIElement* parent, const core::rect<s32>& r, EventLog& log)
	    : gui::IGUIElement(gui::EGUIT_ELEMENT, env, parent, -1, r), Log(log)
	{
	}
	bool OnEvent(const SEvent& e) override
	{
		if (e.EventType == EET_GUI_EVENT && Log.OnEvent(e))
			return true;
		return gui::IGUIElement::OnEvent(e);
	}
	EventLog& Log;
};

// Channels of an RGBA8 pixel read back as 0xRRGGBBAA.
inline u32 red(u32 rgba)
{
	return rgba >> 24;
}
inline u32 green(u32 rgba)
{
	return (rgba >> 16) & 0xFF;
}
inline u32 blue(u32 rgba)
{
	return (rgba >> 8) & 0xFF;
}
} // namespace zov::test
