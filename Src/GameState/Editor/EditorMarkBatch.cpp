/*
 * Stores coloured lines and quads as vertices and hands them to the driver in chunks that 16-bit
 * indices can address. Line and Quad append vertices, and Draw sends both lists through index
 * tables that it builds on its first call and keeps. Draw does not empty the lists, so the owner
 * calls Clear before gathering a new frame.
 */
#include "GameState/Editor/EditorMarkBatch.h"

#include "video/IVideoDriver.h"

#include <algorithm>

namespace
{
// Vertices per draw call: 16-bit indices, a whole number of lines and quads.
constexpr std::size_t kChunk = 65532;
} // namespace

void EditorMarkBatch::Clear()
{
	m_lines.clear();
	m_quads.clear();
}

void EditorMarkBatch::Line(float x1, float y1, float x2, float y2, zov::video::SColor colour)
{
	// The world pass's y axis points up.
	m_lines.emplace_back(x1, -y1, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
	m_lines.emplace_back(x2, -y2, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
}

void EditorMarkBatch::Quad(const zov::core::rect<float>& r, zov::video::SColor colour)
{
	// The corners go round the rectangle; the index table in Draw relies on that order for its two
	// triangles.
	for (const auto& [x, y] : {std::pair{r.UpperLeftCorner.X, r.UpperLeftCorner.Y},
	                           std::pair{r.LowerRightCorner.X, r.UpperLeftCorner.Y},
	                           std::pair{r.LowerRightCorner.X, r.LowerRightCorner.Y},
	                           std::pair{r.UpperLeftCorner.X, r.LowerRightCorner.Y}})
		m_quads.emplace_back(x, -y, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
}

void EditorMarkBatch::Draw(zov::video::IVideoDriver& driver)
{
	if (m_lineIndices.empty())
	{
		for (std::size_t i = 0; i < kChunk; ++i)
			m_lineIndices.push_back(zov::u16(i));
		// Quad 1 owns vertices 4 to 7 and gets the indices 4, 5, 6 and 4, 6, 7.
		for (std::size_t q = 0; q < kChunk / 4; ++q)
			for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
				m_quadIndices.push_back(zov::u16(q * 4 + corner));
	}
	for (std::size_t first = 0; first < m_lines.size(); first += kChunk)
	{
		// The vertex pointer moves on by a chunk each time, so the indices start at 0 again: 70000
		// vertices go out as 65532 and 4468.
		const std::size_t count = std::min(kChunk, m_lines.size() - first);
		driver.drawVertexPrimitiveList(m_lines.data() + first, m_lineIndices.data(), 0, zov::u32(count),
		                               zov::u32(count / 2), zov::video::EVT_STANDARD, zov::scene::EPT_LINES,
		                               zov::video::EIT_16BIT, nullptr);
	}
	for (std::size_t first = 0; first < m_quads.size(); first += kChunk)
	{
		// Two triangles use four vertices, so the primitive count is again count / 2.
		const std::size_t count = std::min(kChunk, m_quads.size() - first);
		driver.drawVertexPrimitiveList(m_quads.data() + first, m_quadIndices.data(), 0, zov::u32(count),
		                               zov::u32(count / 2), zov::video::EVT_STANDARD,
		                               zov::scene::EPT_TRIANGLES, zov::video::EIT_16BIT, nullptr);
	}
}
