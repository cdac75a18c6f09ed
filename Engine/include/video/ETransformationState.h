#pragma once

// The matrices a driver keeps.
namespace zov::video
{
enum E_TRANSFORMATION_STATE
{
	ETS_VIEW = 0,
	ETS_WORLD,
	ETS_PROJECTION,
	// Texture matrices of texture stages 0 to 3.
	ETS_TEXTURE_0,
	ETS_TEXTURE_1,
	ETS_TEXTURE_2,
	ETS_TEXTURE_3,
	ETS_COUNT
};
} // namespace zov::video
