#pragma once

// Buffers that clearBuffers and swapBuffers clear; other bits are ignored.
namespace zov::video
{
enum E_CLEAR_BUFFER_FLAG
{
	ECBF_COLOR = 0x1,
	ECBF_DEPTH = 0x2,
	ECBF_ALL = ECBF_COLOR | ECBF_DEPTH
};
} // namespace zov::video
