#pragma once

// Features a driver may be asked about with queryFeature; values above
// EVDF_COUNT - 1 are answered false by every driver.
namespace zov::video
{
enum E_VIDEO_DRIVER_FEATURE
{
	EVDF_RENDER_TO_TARGET = 0,
	EVDF_HARDWARE_TL,
	// Several texture stages (asked before using stage 1).
	EVDF_MULTITEXTURE,
	EVDF_BILINEAR_FILTER,
	EVDF_MIP_MAP,
	// Mip-maps made by the hardware.
	EVDF_MIPMAP_GENERATION,
	EVDF_STENCIL_BUFFER,
	EVDF_VERTEX_SHADER_1_1,
	EVDF_VERTEX_SHADER_2_0,
	EVDF_VERTEX_SHADER_3_0,
	EVDF_PIXEL_SHADER_1_1,
	EVDF_PIXEL_SHADER_1_2,
	EVDF_PIXEL_SHADER_1_3,
	EVDF_PIXEL_SHADER_1_4,
	EVDF_PIXEL_SHADER_2_0,
	EVDF_PIXEL_SHADER_3_0,
	EVDF_ARB_VERTEX_PROGRAM_1,
	EVDF_ARB_FRAGMENT_PROGRAM_1,
	EVDF_ARB_GLSL,
	EVDF_HLSL,
	EVDF_TEXTURE_NSQUARE,
	// Textures whose sides are not powers of two.
	EVDF_TEXTURE_NPOT,
	// Textures that can be drawn into (frame buffer objects).
	EVDF_RENDER_TARGET_TEXTURE,
	EVDF_VERTEX_BUFFER_OBJECT,
	EVDF_COUNT
};
} // namespace zov::video
