#pragma once

// Kinds of video driver, as requested at device creation and as reported by
// drivers and by the textures and bindings they make.
namespace zov::video
{
enum E_DRIVER_KIND
{
	EDK_NULL = 0,
	EDK_COMMON_GL = 8,
	EDK_OGLES1 = 9,
	EDK_OGLES1_DRIVER = 10
};
} // namespace zov::video
