#pragma once

// The multi-touch pad: touches in the 480 x 320 logical space keyed by touch
// id. A touch near the stick centre is captured as the stick touch; every
// touch also drives the mouse cursor and its left button.
#include "Common/Input/InputDevice.h"
#include "core/vector2d.h"

#include <map>

// Relative stick option: the stick touch reads as an offset from where it began.
extern int touchpad_mode;
// Last touch movement in logical points, read and reset by the menus.
extern int scrollScreen_x;
extern int scrollScreen_y;

class Mouse;

class TouchPad : public InputDevice
{
public:
	struct _TouchPointInfo
	{
		long id = 0;
		float x = 0;
		float y = 0;
		float prevX = 0;
		float prevY = 0;
		int eventFlag = 0;
		bool touching = false;
		int rebeginCount = 0;
	};

	static constexpr float STICK_CENTER_X = 72.0f;
	static constexpr float STICK_CENTER_Y = 242.0f;
	static constexpr float STICK_CAPTURE_RADIUS = 60.0f;
	static constexpr float STICK_RELATIVE_RANGE = 50.0f;

	// The mouse the touches drive; null uses Root's mouse.
	explicit TouchPad(const std::string& name, Mouse* mouse = nullptr);

	void Update() override {}
	int GetType() const override { return INPUT_DEVICE_TOUCHPAD; }

	virtual void touchBegan(float x, float y, double timestamp, int tapCount, float prevX, float prevY,
	                        long id);
	virtual void touchMoved(float x, float y, double timestamp, int tapCount, float prevX, float prevY,
	                        long id);
	virtual void touchEnded(float x, float y, double timestamp, int tapCount, float prevX, float prevY,
	                        long id);
	virtual void touchCancelled(float x, float y, double timestamp, int tapCount, float prevX, float prevY,
	                            long id);

	// Forgets every touch and releases the stick.
	void reset();
	// Positions of the touches still down, in id order, at most max of them.
	int getAllTouchedPosition(zov::core::vector2d<float>* out, int max) const;

	const std::map<long, _TouchPointInfo>& GetTouches() const { return m_touches; }
	bool IsStickCaptured() const { return m_stickCaptured; }
	long GetStickTouchId() const { return m_stickId; }

private:
	Mouse* GetMouse() const;

	Mouse* m_mouse;
	std::map<long, _TouchPointInfo> m_touches;
	long m_stickId = 0;
	float m_stickStartX = 0;
	float m_stickStartY = 0;
	float m_stickPrevX = 0;
	float m_stickPrevY = 0;
	int m_stickRebeginCount = 0;
	bool m_stickCaptured = false;
};
