#pragma once
// Lines and filled quads in world coordinates (y down) gathered for one frame
// and sent to the driver as one line list and one triangle list, so hundreds
// of editor marks cost two draw calls in the current world pass.
#include "core/rect.h"
#include "core/vector2d.h"
#include "video/S3DVertex.h"

#include <vector>

namespace zov::video
{
class IVideoDriver;
}

class EditorMarkBatch
{
public:
	void Clear();
	void Line(float x1, float y1, float x2, float y2, zov::video::SColor colour);
	void Quad(const zov::core::rect<float>& r, zov::video::SColor colour);
	void Draw(zov::video::IVideoDriver& driver);

	std::size_t LineCount() const { return m_lines.size() / 2; }
	std::size_t QuadCount() const { return m_quads.size() / 4; }
	// End `end` (0 or 1) of line i, in world coordinates.
	zov::core::vector2df LineEnd(std::size_t i, int end) const
	{
		const zov::video::S3DVertex& v = m_lines[i * 2 + std::size_t(end != 0)];
		return {v.Pos.X, -v.Pos.Y};
	}

private:
	std::vector<zov::video::S3DVertex> m_lines;
	// Four corners a quad.
	std::vector<zov::video::S3DVertex> m_quads;
	// 0, 1, 2... for the lines; two triangles of every four corners for the quads.
	std::vector<zov::u16> m_lineIndices;
	std::vector<zov::u16> m_quadIndices;
};
