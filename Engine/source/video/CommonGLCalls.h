#pragma once

// The GL entry points the GL layer counts (SGLCallCounts), as thin wrappers;
// every other GL call goes to GL directly. Draws and clears leave pixels only
// while the picture is drawn (GLPictureSwitch); they are counted either way.
#include "video/GLPictureSwitch.h"
#include "video/SGLCallCounts.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

namespace zov::video::gl
{
inline void drawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
	++getGLCallCounts().DrawCalls;
	if (isGLPictureDrawn())
		glDrawElements(mode, count, type, indices);
}

inline void drawArrays(GLenum mode, GLint first, GLsizei count)
{
	++getGLCallCounts().DrawCalls;
	if (isGLPictureDrawn())
		glDrawArrays(mode, first, count);
}

inline void clear(GLbitfield mask)
{
	if (isGLPictureDrawn())
		glClear(mask);
}

inline void bindTexture(GLenum target, GLuint name)
{
	++getGLCallCounts().TextureBinds;
	glBindTexture(target, name);
}

inline void texEnvi(GLenum target, GLenum name, GLint value)
{
	++getGLCallCounts().TexEnvCalls;
	glTexEnvi(target, name, value);
}

inline void texEnvf(GLenum target, GLenum name, GLfloat value)
{
	++getGLCallCounts().TexEnvCalls;
	glTexEnvf(target, name, value);
}

inline void blendFunc(GLenum source, GLenum destination)
{
	++getGLCallCounts().BlendFuncCalls;
	glBlendFunc(source, destination);
}
} // namespace zov::video::gl

namespace zov::video::gl
{
// Texture-environment settings of the active texture unit.
inline void texEnvMode(GLint mode)
{
	texEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

inline void texEnv(GLenum name, GLint value)
{
	texEnvi(GL_TEXTURE_ENV, name, value);
}
} // namespace zov::video::gl
