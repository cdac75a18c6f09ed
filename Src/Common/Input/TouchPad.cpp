/*
 * Keeps a record per touch id and mirrors begin, move and end into the mouse, which then acts as a
 * pointer with one button. A touch that begins near the stick centre also becomes the stick touch,
 * and its start point is the origin for the relative stick mode. Ended touches keep their record
 * with touching off until they are cancelled or reset; getAllTouchedPosition skips them.
 */
#include "Common/Input/TouchPad.h"

#include "Common/Input/LastInput.h"
#include "Common/Input/Mouse.h"
#include "Game/Root.h"

#include <cmath>

int touchpad_mode = 0;
int scrollScreen_x = 0;
int scrollScreen_y = 0;

TouchPad::TouchPad(const std::string& name, Mouse* mouse) : InputDevice(name), m_mouse(mouse) {}

Mouse* TouchPad::GetMouse() const
{
	if (m_mouse)
		return m_mouse;
	return dynamic_cast<Mouse*>(Root::GetSingletonPtr()->GetMouse());
}

void TouchPad::touchBegan(float x, float y, double, int, float, float, long id)
{
	LastInput::Set(LastInput::TOUCH);
	auto it = m_touches.find(id);
	if (it == m_touches.end())
	{
		_TouchPointInfo info;
		info.id = id;
		info.x = info.prevX = x;
		info.y = info.prevY = y;
		it = m_touches.emplace(id, info).first;
	}
	else
	{
		_TouchPointInfo& info = it->second;
		// The id is known already, from an ended touch or a begin without an end; its old position
		// becomes the previous one.
		++info.rebeginCount;
		info.prevX = info.x;
		info.prevY = info.y;
		info.x = x;
		info.y = y;
	}
	_TouchPointInfo& info = it->second;
	info.touching = true;
	info.eventFlag = 0;

	const float dx = x - STICK_CENTER_X;
	const float dy = y - STICK_CENTER_Y;
	// Squared distances spare a root; the edge is outside, so (72, 182), exactly 60 away, is not
	// captured.
	if (dx * dx + dy * dy < STICK_CAPTURE_RADIUS * STICK_CAPTURE_RADIUS)
	{
		m_stickId = id;
		m_stickStartX = x;
		m_stickStartY = y;
		m_stickPrevX = info.prevX;
		m_stickPrevY = info.prevY;
		m_stickRebeginCount = info.rebeginCount;
		m_stickCaptured = true;
	}
	if (Mouse* mouse = GetMouse())
	{
		mouse->SetCursor(static_cast<int>(x), static_cast<int>(y));
		mouse->PressButton(0);
	}
}

void TouchPad::touchMoved(float x, float y, double, int, float prevX, float prevY, long id)
{
	_TouchPointInfo& info = m_touches[id];
	info.prevX = info.x;
	info.prevY = info.y;
	info.x = x;
	info.y = y;
	info.eventFlag = 0;
	if (Mouse* mouse = GetMouse())
		mouse->SetCursor(static_cast<int>(x), static_cast<int>(y));
	// Uses the caller's previous point, not the stored one; the cast drops fractions, so a move of
	// 0.9 scrolls by 0.
	scrollScreen_x = static_cast<int>(x - prevX);
	scrollScreen_y = static_cast<int>(y - prevY);
}

void TouchPad::touchEnded(float x, float y, double, int, float, float, long id)
{
	_TouchPointInfo& info = m_touches[id];
	info.touching = false;
	info.prevX = info.x;
	info.prevY = info.y;
	info.x = x;
	info.y = y;
	info.eventFlag = 0;
	if (id == m_stickId)
		m_stickCaptured = false;
	if (Mouse* mouse = GetMouse())
		mouse->ReleaseButton(0);
}

void TouchPad::touchCancelled(float, float, double, int, float, float, long id)
{
	m_touches.erase(id);
	if (id == m_stickId)
		m_stickCaptured = false;
	if (Mouse* mouse = GetMouse())
	{
		mouse->ReleaseButton(0);
		// Drops the release just recorded, so a cancelled touch does not read as a tap.
		mouse->ClearAllButtons();
	}
}

void TouchPad::reset()
{
	m_touches.clear();
	m_stickCaptured = false;
}

int TouchPad::getAllTouchedPosition(zov::core::vector2d<float>* out, int max) const
{
	int count = 0;
	for (const auto& [id, info] : m_touches)
	{
		if (count >= max)
			break;
		if (!info.touching)
			continue;
		float x = info.x;
		float y = info.y;
		if (touchpad_mode && m_stickCaptured && id == m_stickId)
		{
			float dx = x - m_stickStartX;
			float dy = y - m_stickStartY;
			const float length = std::sqrt(dx * dx + dy * dy);
			// Shortens the offset to the range but keeps its direction: (60, 80) has length 100
			// and becomes (30, 40), giving the point (102, 282).
			if (length > STICK_RELATIVE_RANGE)
			{
				dx = dx * STICK_RELATIVE_RANGE / length;
				dy = dy * STICK_RELATIVE_RANGE / length;
			}
			x = STICK_CENTER_X + dx;
			y = STICK_CENTER_Y + dy;
		}
		out[count++] = zov::core::vector2d<float>(x, y);
	}
	return count;
}
