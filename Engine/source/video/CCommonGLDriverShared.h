#pragma once

#include "core/CMatrix4.h"
#include "video/EIndexType.h"
#include "video/ETransformationState.h"
#include "video/ITexture.h"
#include "video/SColor.h"

#include <GLES/gl.h>

#include <array>

// Constants and small GL helpers the GL ES driver's source files share.
namespace zov::video::gldriver
{
inline const core::matrix4 Identity;

// Bytes of the largest vertex layout (44) times the 65 535 vertices 16-bit
// indices can address: more frame memory than that is never useful.
inline constexpr u32 MAX_FRAME_BATCH_VERTEX_BYTES = 2883540;

inline constexpr u32 VIEW_BIT = 1u << ETS_VIEW;
inline constexpr u32 WORLD_BIT = 1u << ETS_WORLD;
inline constexpr u32 PROJECTION_BIT = 1u << ETS_PROJECTION;
inline constexpr u32 TEXTURE_BITS = 0x78;
// The texture matrices were last loaded as identity for a batch flush.
inline constexpr u32 FLUSH_TEXTURE_IDENTITY_BIT = 0x80;

inline u32 indexSize(E_INDEX_TYPE type)
{
	return type == EIT_32BIT ? 4u : 2u;
}

// A colour as the four floats from 0 to 1 GL takes.
inline std::array<GLfloat, 4> toGLColor(SColor c)
{
	return {c.getRed() / 255.f, c.getGreen() / 255.f, c.getBlue() / 255.f, c.getAlpha() / 255.f};
}

inline bool isRenderTarget(const ITexture* texture)
{
	return texture && texture->isRenderTarget();
}
} // namespace zov::video::gldriver
