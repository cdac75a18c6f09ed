#pragma once

// Whether and how a mesh buffer is mirrored in GPU memory, and which of its
// arrays an operation means.
namespace zov::scene
{
enum E_HARDWARE_MAPPING
{
	// Never mirrored in GPU memory.
	EHM_NEVER = 0,
	// Rarely changed.
	EHM_STATIC,
	// Changed from time to time.
	EHM_DYNAMIC,
	// Changed every frame.
	EHM_STREAM
};

enum E_BUFFER_TYPE
{
	EBT_NONE = 0,
	EBT_VERTEX,
	EBT_INDEX,
	EBT_VERTEX_AND_INDEX
};
} // namespace zov::scene
