/*
 * Places the covers in a row around the current index and moves them toward those places frame by
 * frame. Drag turns finger movement into m_offset and steps the index, and Ease reads both, so the
 * covers lean with the finger before the index changes. The owner sets m_touchDown and keeps the
 * current index.
 */
#include "QPM_Lite/QPMCoverStrip.h"

#include "QPM_Lite/QPMUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kTurn = 55, kFrontScale = 1.3f;

float TargetAngle(int i, int current)
{
	return i > current ? -kTurn : i < current ? kTurn : 0;
}
} // namespace

float QPMCoverStrip::RestX(int i, int current)
{
	const int d = i - current;
	if (d == 0)
		return 0;
	const int n = std::abs(d);
	// The first neighbour rests 120 from the centre and each further one 50 more: two places to
	// the right gives 170, one to the left -120.
	return float(d > 0 ? 1 : -1) * float(120 + 50 * (n - 1));
}

void QPMCoverStrip::InitCoverStartPositions(int count, int current)
{
	count = std::min(count, kMaxCovers);
	for (int i = 0; i < count; ++i)
	{
		Cover& c = m_covers[size_t(i)];
		c.x = RestX(i, current);
		c.y = 0;
		c.scale = i == current ? kFrontScale : 1;
		c.angle = TargetAngle(i, current);
		c.fade = parabolic(std::fabs(std::trunc(c.x)), 480, 1, 0);
	}
}

bool QPMCoverStrip::Ease(int count, int current, bool scrolling)
{
	count = std::min(count, kMaxCovers);
	if (!m_touchDown)
		m_offset = int(std::trunc(blendDif(float(m_offset), 0)));
	bool rested = false;
	// Tests the position left by the previous frame, before the loop below moves the covers. A
	// finger still down keeps the scroll from ending.
	if (scrolling && current >= 0 && current < count &&
	    std::fabs(std::trunc(m_covers[size_t(current)].x)) <= 9 && !m_touchDown)
	{
		m_offset = 0;
		rested = true;
	}
	for (int i = 0; i < count; ++i)
	{
		Cover& c = m_covers[size_t(i)];
		const float w = i == current ? 120.0f : 50.0f;
		// The offset shifts the current cover more than the others: at 25 it aims 12 to the left,
		// the rest 5.
		const float target = RestX(i, current) - w * (float(m_offset) / 50) / 5;
		c.x -= blendDif(c.x, target);
		c.y = 0;
		c.fade = parabolic(std::fabs(std::trunc(c.x)) - 60, 480, 1, 0);
		c.angle -= blendDif(c.angle, TargetAngle(i, current));
		c.scale -= blendDif(c.scale, i == current ? kFrontScale : 1);
	}
	return rested;
}

void QPMCoverStrip::Drag(float x, float previousX, int count, int& current)
{
	if (!m_touchDown)
		return;
	// One move counts for at most 50 units. Moving left raises the offset and so leads to higher
	// indexes.
	const float delta = std::clamp(x - previousX, -50.0f, 50.0f);
	m_offset = int(std::trunc(float(m_offset) - delta));
	if (m_offset > 24)
	{
		if (current < count - 1)
		{
			++current;
			m_offset -= 25;
		}
		else
			m_offset = 0;
	}
	else if (m_offset < -24)
	{
		if (current > 0)
		{
			--current;
			m_offset += 50;
		}
		else
			m_offset = 0;
	}
}
