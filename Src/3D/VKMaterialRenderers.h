#pragma once

// Registration of the game's material types with the video driver.
#include "core/zovTypes.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

// The game's material types, numbered after the driver's 27 built-in ones.
enum VK_MATERIAL_TYPE : zov::u32
{
	VKMT_VERTEX_ALPHA_TRANS = 27,
	VKMT_FONT = 28,
	VKMT_SHOOT = 29,
	VKMT_SUNLIGHT = 30
};

// Adds the four game renderers to a GL ES driver (other drivers get none);
// false only for a null driver.
bool InitVideoDriver(zov::video::IVideoDriver* driver);
