#pragma once

// The GUI's fader: fills its rectangle with a colour that moves from the
// fade's start colour to its end colour over the fade's time.
#include "gui/IGUIInOutFader.h"

namespace zov::gui
{
class CGUIInOutFader : public IGUIInOutFader
{
public:
	CGUIInOutFader(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	               const core::rect<s32>& rectangle);

	void draw() override;
	video::SColor getColor() const override { return Color[1]; }
	void setColor(video::SColor color) override;
	void setColor(video::SColor source, video::SColor dest) override;
	void fadeIn(u32 time) override;
	void fadeOut(u32 time) override;
	bool isReady() const override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	enum Action
	{
		NOTHING = 0,
		FADING_IN,
		FADING_OUT
	};
	void start(Action action, u32 time);

	u32 StartTime = 0;
	u32 EndTime = 0;
	Action CurrentAction = NOTHING;
	video::SColor Color[2];
	video::SColor FullColor{0};
	video::SColor TransColor{0};
};
} // namespace zov::gui
