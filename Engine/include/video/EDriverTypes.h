#pragma once

// Kinds of video driver; drivers, their textures and their bindings report one.
namespace zov::video
{
enum E_DRIVER_KIND
{
	// The null driver (also what the texture manager's search key reports).
	EDK_NULL = 0,
	// Reported by the common GL layer, its textures and bindings.
	EDK_COMMON_GL = 8,
	// Requested at device creation to get the OpenGL ES 1.1 driver.
	EDK_OGLES1 = 9,
	// Reported by the OpenGL ES 1.1 driver and its textures once created.
	EDK_OGLES1_DRIVER = 10
};
} // namespace zov::video
