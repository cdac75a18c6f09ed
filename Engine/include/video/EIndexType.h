#pragma once

// Width of the indices of a draw.
namespace zov::video
{
enum E_INDEX_TYPE
{
	// 16-bit indices; the only kind the dynamic batch takes.
	EIT_16BIT = 0,
	EIT_32BIT
};
} // namespace zov::video
