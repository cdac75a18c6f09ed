/*
 * Gathers trigger outlines and pins as vertices and sends them to the driver in chunks that 16-bit
 * indices can address. Begin empties the vertex lists and sets the view, Add tests against that
 * view and appends, and Draw reads what was gathered, so a frame needs them in that order. The
 * index lists do not depend on the triggers: the first Draw fills them and later ones reuse them.
 */
#include "Game/Editor/EditorTriggerOutlines.h"

#include "AI/Trigger.h"
#include "video/IVideoDriver.h"

#include <algorithm>

namespace
{
// Vertices per draw call: 16-bit indices, a whole number of lines and quads.
constexpr std::size_t kChunk = 65532;

zov::core::rect<float> ToFloat(const zov::core::rect<int>& r)
{
	return {float(r.UpperLeftCorner.X), float(r.UpperLeftCorner.Y), float(r.LowerRightCorner.X),
	        float(r.LowerRightCorner.Y)};
}
} // namespace

void EditorTriggerOutlines::Begin(const zov::core::rect<float>& view)
{
	m_view = view;
	m_lines.clear();
	m_pins.clear();
}

void EditorTriggerOutlines::Line(float x1, float y1, float x2, float y2, zov::video::SColor colour)
{
	// The world pass's y axis points up.
	m_lines.emplace_back(x1, -y1, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
	m_lines.emplace_back(x2, -y2, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
}

void EditorTriggerOutlines::Add(const CTrigger& trigger, bool showPin)
{
	const zov::core::rect<float> box = ToFloat(trigger.GetBox());
	const zov::core::rect<float> pin = ToFloat(trigger.m_DebugPinRect);
	// The pin may lie away from its trigger, so when shown it widens the tested area to enclose
	// both, and with them the link line between.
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
	Line(l, t, r, t, blue);
	Line(r, t, r, b, blue);
	Line(r, b, l, b, blue);
	Line(l, b, l, t, blue);
	Line(cx, t, cx, b, blue);
	Line(l, cy, r, cy, blue);
	if (!showPin)
		return;
	const zov::video::SColor colour =
	    trigger.m_bDebugPinHot ? zov::video::SColor(180, 255, 255, 0) : zov::video::SColor(0xFFFFFFFF);
	const zov::core::vector2df centre = pin.getCenter();
	Line(l, t, centre.X, centre.Y, colour);
	// The corners go round the rectangle, as the quad indices in Draw expect. They bypass Line, so
	// y is negated here too.
	for (const auto& [x, y] : {std::pair{pin.UpperLeftCorner.X, pin.UpperLeftCorner.Y},
	                           std::pair{pin.LowerRightCorner.X, pin.UpperLeftCorner.Y},
	                           std::pair{pin.LowerRightCorner.X, pin.LowerRightCorner.Y},
	                           std::pair{pin.UpperLeftCorner.X, pin.LowerRightCorner.Y}})
		m_pins.emplace_back(x, -y, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
}

void EditorTriggerOutlines::Draw(zov::video::IVideoDriver& driver)
{
	if (m_lineIndices.empty())
	{
		for (std::size_t i = 0; i < kChunk; ++i)
			m_lineIndices.push_back(zov::u16(i));
		// Quad 1 gives 4 5 6 and 4 6 7. The last index is 65531, which still fits 16 bits.
		for (std::size_t q = 0; q < kChunk / 4; ++q)
			for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
				m_quadIndices.push_back(zov::u16(q * 4 + corner));
	}
	for (std::size_t first = 0; first < m_lines.size(); first += kChunk)
	{
		const std::size_t count = std::min(kChunk, m_lines.size() - first);
		// The vertex pointer moves on by the chunk, so the same indices, starting at 0, serve each
		// call.
		driver.drawVertexPrimitiveList(m_lines.data() + first, m_lineIndices.data(), 0, zov::u32(count),
		                               zov::u32(count / 2), zov::video::EVT_STANDARD, zov::scene::EPT_LINES,
		                               zov::video::EIT_16BIT, nullptr);
	}
	for (std::size_t first = 0; first < m_pins.size(); first += kChunk)
	{
		const std::size_t count = std::min(kChunk, m_pins.size() - first);
		// Four vertices make two triangles, hence half the count: 3 pins are 12 vertices and 6
		// triangles.
		driver.drawVertexPrimitiveList(m_pins.data() + first, m_quadIndices.data(), 0, zov::u32(count),
		                               zov::u32(count / 2), zov::video::EVT_STANDARD,
		                               zov::scene::EPT_TRIANGLES, zov::video::EIT_16BIT, nullptr);
	}
}
