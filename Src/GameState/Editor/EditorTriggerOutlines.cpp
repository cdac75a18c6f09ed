/*
 * Turns triggers into lines and quads in a mark batch, skipping those outside the view given to
 * Begin. A frame runs Begin, then Add for each trigger, then Draw; Begin empties the batch, so
 * marks do not pile up from frame to frame.
 */
#include "GameState/Editor/EditorTriggerOutlines.h"

#include "AI/Trigger/Trigger.h"

namespace
{
zov::core::rect<float> ToFloat(const zov::core::rect<int>& r)
{
	return {float(r.UpperLeftCorner.X), float(r.UpperLeftCorner.Y), float(r.LowerRightCorner.X),
	        float(r.LowerRightCorner.Y)};
}
} // namespace

void EditorTriggerOutlines::Begin(const zov::core::rect<float>& view)
{
	m_view = view;
	m_batch.Clear();
}

void EditorTriggerOutlines::Add(const CTrigger& trigger, bool showPin)
{
	const zov::core::rect<float> box = ToFloat(trigger.GetBox());
	const zov::core::rect<float> pin = ToFloat(trigger.GetPinBox());
	// The pin can lie far from its box, so the visibility test uses a rectangle grown to hold
	// both; otherwise a visible pin would vanish with its off-screen box.
	zov::core::rect<float> extent = box;
	if (showPin)
	{
		extent.addInternalPoint(pin.UpperLeftCorner);
		extent.addInternalPoint(pin.LowerRightCorner);
	}
	if (!extent.isRectCollided(m_view))
		return;
	const float l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const float r = box.LowerRightCorner.X, b = box.LowerRightCorner.Y;
	const float cx = (l + r) / 2.f, cy = (t + b) / 2.f;
	const zov::video::SColor blue(0xFF0000FF);
	m_batch.Line(l, t, r, t, blue);
	m_batch.Line(r, t, r, b, blue);
	m_batch.Line(r, b, l, b, blue);
	m_batch.Line(l, b, l, t, blue);
	m_batch.Line(cx, t, cx, b, blue);
	m_batch.Line(l, cy, r, cy, blue);
	if (!showPin)
		return;
	const zov::video::SColor colour =
	    trigger.IsPinHot() ? zov::video::SColor(180, 255, 255, 0) : zov::video::SColor(0xFFFFFFFF);
	const zov::core::vector2df centre = pin.getCenter();
	// A leader line ties the pin to the top left corner of its box.
	m_batch.Line(l, t, centre.X, centre.Y, colour);
	m_batch.Quad(pin, colour);
}

void EditorTriggerOutlines::Draw(zov::video::IVideoDriver& driver)
{
	m_batch.Draw(driver);
}
