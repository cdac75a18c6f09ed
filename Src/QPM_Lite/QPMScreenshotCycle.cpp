/*
 * Picks one of three screenshots and its alpha from the time since the last change; Update returns
 * false until Start has run.
 */
#include "QPM_Lite/QPMScreenshotCycle.h"

#include "QPM_Lite/QPMUtils.h"

void QPMScreenshotCycle::Start(double now)
{
	m_started = true;
	m_current = 0;
	m_lastChange = now;
	m_alpha = 0;
}

bool QPMScreenshotCycle::Update(double now)
{
	if (!m_started)
		return false;
	// A late frame still advances by only one screenshot, and the new fade counts from now.
	if (now - m_lastChange > kShownSeconds)
	{
		m_lastChange = now;
		m_current = (m_current + 1) % 3;
	}
	const float t = float(now - m_lastChange);
	m_alpha = t > 3.0f ? lineal(t - 3.0f, 1, 1, 0) : lineal(t, 1, 0, 1);
	return true;
}
