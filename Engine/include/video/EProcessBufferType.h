#pragma once

// Where a process buffer's memory comes from.
namespace zov::video
{
enum E_PROCESS_BUFFER_TYPE
{
	// Scratch memory from the process-buffer heap, given back right after the draw.
	EPBT_HEAP = 0,
	// Memory kept by a driver binding across frames.
	EPBT_BINDING
};
} // namespace zov::video
