/*
 * Covers its rectangle with a colour that changes over time, to fade what lies beneath in or out.
 * A fade starts by recording its times and action; draw then works out the remaining share on
 * every call and blends from FullColor to TransColor. No other update is needed.
 */
#include "gui/CGUIInOutFader.h"

#include "gui/IGUIEnvironment.h"
#include "io/IAttributes.h"
#include "os/Timer.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::gui
{
CGUIInOutFader::CGUIInOutFader(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                               const core::rect<s32>& rectangle)
    : IGUIInOutFader(environment, parent, id, rectangle)
{
	setColor(video::SColor(0xFF000000));
}

// One colour gives an opaque source and a fully transparent dest of the same tint.
void CGUIInOutFader::setColor(video::SColor color)
{
	video::SColor source = color;
	video::SColor dest = color;
	source.setAlpha(255);
	dest.setAlpha(0);
	setColor(source, dest);
}

// A fade runs from FullColor to TransColor, so fading out goes from dest to source and fading in
// from source to dest.
void CGUIInOutFader::setColor(video::SColor source, video::SColor dest)
{
	Color[0] = source;
	Color[1] = dest;
	if (CurrentAction == FADING_OUT)
	{
		FullColor = dest;
		TransColor = source;
	}
	else if (CurrentAction == FADING_IN)
	{
		FullColor = source;
		TransColor = dest;
	}
}

void CGUIInOutFader::start(Action action, u32 time)
{
	StartTime = os::Timer::getTime();
	EndTime = StartTime + time;
	CurrentAction = action;
	// Must follow the change of CurrentAction, which decides the direction of the two colours.
	setColor(Color[0], Color[1]);
}

void CGUIInOutFader::fadeIn(u32 time)
{
	start(FADING_IN, time);
}

void CGUIInOutFader::fadeOut(u32 time)
{
	start(FADING_OUT, time);
}

bool CGUIInOutFader::isReady() const
{
	// At exactly EndTime the fade still counts as running.
	return os::Timer::getTime() > EndTime;
}

void CGUIInOutFader::draw()
{
	if (!IsVisible || CurrentAction == NOTHING)
		return;
	const u32 now = os::Timer::getTime();
	// A finished fade-in removes the cover altogether. A finished fade-out goes on drawing its end
	// colour, so the screen stays covered.
	if (now > EndTime && CurrentAction == FADING_IN)
	{
		CurrentAction = NOTHING;
		return;
	}
	if (video::IVideoDriver* driver = Environment ? Environment->getVideoDriver() : nullptr)
	{
		f32 d = 0.f;
		// The share falls from 1 to 0: for a fade from 5000 to 6000, time 5250 gives 0.75. The
		// check keeps the unsigned difference from wrapping after the end.
		if (now <= EndTime)
			d = static_cast<f32>(EndTime - now) / static_cast<f32>(EndTime - StartTime);
		// A fade of no time divides 0 by 0: it shows its start colour.
		if (std::isnan(d) || d > 1.f)
			d = 1.f;
		if (d < 0.f)
			d = 0.f;
		driver->draw2DRectangle(FullColor.getInterpolated(TransColor, d), AbsoluteRect,
		                        &AbsoluteClippingRect);
	}
	IGUIElement::draw();
}

void CGUIInOutFader::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	// The blend colours are stored, but not the running action or its times.
	out->addColor("FullColor", FullColor);
	out->addColor("TransColor", TransColor);
}

void CGUIInOutFader::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	FullColor = in->getAttributeAsColor("FullColor");
	TransColor = in->getAttributeAsColor("TransColor");
}
} // namespace zov::gui
