#pragma once

// Entry points of the frame-buffer-object extension of OpenGL ES 1.1. The
// GL ES 1 library does not export extension functions, so they are looked up
// through EGL once; each is null when the implementation lacks it.
#include <GLES/gl.h>
#include <GLES/glext.h>

namespace zov::video
{
struct SGLFramebufferFunctions
{
	PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
	PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
	PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
	PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
	PFNGLFRAMEBUFFERRENDERBUFFEROESPROC framebufferRenderbuffer = nullptr;
	PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus = nullptr;
	PFNGLGENRENDERBUFFERSOESPROC genRenderbuffers = nullptr;
	PFNGLDELETERENDERBUFFERSOESPROC deleteRenderbuffers = nullptr;
	PFNGLBINDRENDERBUFFEROESPROC bindRenderbuffer = nullptr;
	PFNGLRENDERBUFFERSTORAGEOESPROC renderbufferStorage = nullptr;

	// Every entry point is there.
	bool complete() const
	{
		return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
		       framebufferRenderbuffer && checkFramebufferStatus && genRenderbuffers && deleteRenderbuffers &&
		       bindRenderbuffer && renderbufferStorage;
	}
};

// The entry points, looked up on first use.
const SGLFramebufferFunctions& getGLFramebufferFunctions();
} // namespace zov::video
