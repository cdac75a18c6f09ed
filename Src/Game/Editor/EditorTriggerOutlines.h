#pragma once
// The editor's drawing of the level's triggers: each rectangle with its
// centre cross and, while the level is suspended, its link pin, gathered in
// world coordinates and sent to the driver as one line list and one triangle
// list, so a level of hundreds of triggers costs two draw calls. Triggers out
// of view are left out.
#include "core/rect.h"
#include "video/S3DVertex.h"

#include <vector>

class CTrigger;
namespace zov::video
{
class IVideoDriver;
}

class EditorTriggerOutlines
{
public:
	// Starts a frame that shows the world rectangle in view (y down).
	void Begin(const zov::core::rect<float>& view);
	// Adds the trigger when any of its drawing lies in view.
	void Add(const CTrigger& trigger, bool showPin);
	// Draws what was added in the current world pass.
	void Draw(zov::video::IVideoDriver& driver);

	std::size_t LineCount() const { return m_lines.size() / 2; }
	std::size_t PinCount() const { return m_pins.size() / 4; }

private:
	void Line(float x1, float y1, float x2, float y2, zov::video::SColor colour);

	zov::core::rect<float> m_view;
	std::vector<zov::video::S3DVertex> m_lines;
	// Pins as quads of four corners.
	std::vector<zov::video::S3DVertex> m_pins;
	// 0, 1, 2... for the lines; two triangles of every four corners for the quads.
	std::vector<zov::u16> m_lineIndices;
	std::vector<zov::u16> m_quadIndices;
};
