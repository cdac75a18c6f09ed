/*
 * Builds an OpenGL ES 1 context over a pbuffer and reads its pixels. The constructor runs step by
 * step, and the first failure sets Error and returns with Valid still false. Each handle is stored
 * as soon as it exists, so the destructor can release a half-built object. Reads go to whichever
 * context is current on the calling thread.
 */
#include "HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstring>

namespace zov::test
{
HeadlessGLContext::HeadlessGLContext(int width, int height) : Width(width), Height(height)
{
	// An EGL extension function, so its address is looked up at run time.
	auto getPlatformDisplay =
	    reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (!getPlatformDisplay)
	{
		Error = "eglGetPlatformDisplayEXT is missing";
		return;
	}
	EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
	{
		Error = "no surfaceless EGL display";
		return;
	}
	Display = display;

	const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
	                                EGL_PBUFFER_BIT,
	                                EGL_RENDERABLE_TYPE,
	                                EGL_OPENGL_ES_BIT,
	                                EGL_RED_SIZE,
	                                8,
	                                EGL_GREEN_SIZE,
	                                8,
	                                EGL_BLUE_SIZE,
	                                8,
	                                EGL_ALPHA_SIZE,
	                                8,
	                                EGL_DEPTH_SIZE,
	                                16,
	                                EGL_NONE};
	EGLConfig config = nullptr;
	EGLint count = 0;
	// eglChooseConfig can succeed with no match, so count is checked as well.
	if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0)
	{
		Error = "no RGBA8 pbuffer config for OpenGL ES 1";
		return;
	}
	const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
	EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
	if (surface == EGL_NO_SURFACE)
	{
		Error = "pbuffer creation failed";
		return;
	}
	Surface = surface;
	// eglCreateContext makes a context for the API bound at that moment, so this comes first.
	if (!eglBindAPI(EGL_OPENGL_ES_API))
	{
		Error = "eglBindAPI failed";
		return;
	}
	const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
	EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
	if (context == EGL_NO_CONTEXT)
	{
		Error = "OpenGL ES 1.1 context creation failed";
		return;
	}
	Context = context;
	if (!eglMakeCurrent(display, surface, surface, context))
	{
		Error = "eglMakeCurrent failed";
		return;
	}
	glViewport(0, 0, width, height);
	Valid = true;
}

HeadlessGLContext::~HeadlessGLContext()
{
	if (!Display)
		return;
	// EGL puts off destroying a context or surface that is still current, so both are released
	// from the thread first.
	eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
	if (Context)
		eglDestroyContext(Display, Context);
	if (Surface)
		eglDestroySurface(Display, Surface);
	// The display stays initialised: llvmpipe leaks a little shader state on
	// eglTerminate once anything was drawn (LeakSanitizer reports it), and the
	// next context of the same test process reuses the display anyway.
}

std::uint32_t HeadlessGLContext::pixel(int x, int y) const
{
	std::uint8_t rgba[4] = {};
	glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
	// Bytes 0x11, 0x22, 0x33, 0xff give 0x112233ff. The casts keep a red of 128 or more from
	// shifting into the sign bit of an int.
	return (std::uint32_t(rgba[0]) << 24) | (std::uint32_t(rgba[1]) << 16) | (std::uint32_t(rgba[2]) << 8) |
	       rgba[3];
}

std::vector<std::uint8_t> HeadlessGLContext::readPixels() const
{
	// 320 x 480 needs 614400 bytes. Four-byte pixels keep rows aligned under GL's default packing,
	// so no padding is added.
	std::vector<std::uint8_t> out(static_cast<std::size_t>(Width) * Height * 4);
	glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
	return out;
}
} // namespace zov::test
