/*
 * Runs a countdown and turns the time left into a colour. Each draw takes the frame's milliseconds
 * from the application timer, advance subtracts them and decides whether the screen is covered,
 * and fill paints what getColor computes from the same state.
 */
#include "Common/FadeInOut.h"

#include "3D/Graphics.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"

void FadeInOut::setColor(zov::video::SColor c)
{
	m_startColor = zov::video::SColor(255, c.getRed(), c.getGreen(), c.getBlue());
	m_endColor = zov::video::SColor(0, c.getRed(), c.getGreen(), c.getBlue());
}

void FadeInOut::start(unsigned ms, Mode mode)
{
	m_remaining = static_cast<int>(ms);
	m_duration = ms;
	m_mode = mode;
}

void FadeInOut::reset()
{
	m_remaining = 0;
	m_duration = 0;
	m_mode = MODE_IDLE;
}

bool FadeInOut::advance(unsigned intervalMs, zov::video::SColor& color)
{
	if (m_mode == MODE_IDLE)
		return false;
	// Signed, so the last step may overshoot: 10 ms left less 16 gives -6.
	m_remaining -= static_cast<int>(intervalMs);
	// A step that lands on exactly 0 still shows the end colour once before the fade in goes idle.
	// A fade out stays in its mode and keeps counting down.
	if (m_remaining < 0 && m_mode == MODE_FADE_IN)
	{
		m_mode = MODE_IDLE;
		return false;
	}
	color = getColor();
	return true;
}

zov::video::SColor FadeInOut::getColor() const
{
	if (m_mode == MODE_IDLE)
		return zov::video::SColor(0);
	// The share of time left: 250 of 1000 ms gives 0.25. An overshot countdown is held at 0, and a
	// zero duration must not reach the division.
	const float t = (m_remaining < 0 || m_duration == 0)
	                    ? 0.f
	                    : static_cast<float>(m_remaining) / static_cast<float>(m_duration);
	return m_startColor.getInterpolated(m_endColor, t);
}

void FadeInOut::draw()
{
	CApplication* app = Root::GetSingletonPtr()->GetApplication();
	// Without an application or timer the fade stands still but is still painted.
	const unsigned interval = (app && app->GetTimer()) ? app->GetTimer()->GetIntervalTime() : 0;
	zov::video::SColor color;
	if (advance(interval, color))
		fill();
}

void FadeInOut::fill() const
{
	Graphics* graphics = Root::GetSingletonPtr()->GetGraphics();
	if (m_mode == MODE_IDLE || !graphics)
		return;
	graphics->StartUIRender();
	graphics->Fill2DRect(
	    zov::core::rect<float>(0.f, 0.f, static_cast<float>(SCREEN_WIDTH), static_cast<float>(SCREEN_HEIGHT)),
	    getColor().color(), 0.f, false);
	graphics->EndUIRender();
}
