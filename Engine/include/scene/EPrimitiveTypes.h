#pragma once

// How a draw's vertices form primitives.
namespace zov::scene
{
enum E_PRIMITIVE_TYPE
{
	// n vertices for n primitives
	EPT_POINTS = 0,
	// n + 1
	EPT_LINE_STRIP,
	// n
	EPT_LINE_LOOP,
	// 2n
	EPT_LINES,
	// n + 2
	EPT_TRIANGLE_STRIP,
	// n + 2
	EPT_TRIANGLE_FAN,
	// 3n
	EPT_TRIANGLES,
	// 2n + 2
	EPT_QUAD_STRIP,
	// 4n
	EPT_QUADS,
	// n
	EPT_POLYGON,
	// n
	EPT_POINT_SPRITES
};
} // namespace zov::scene
