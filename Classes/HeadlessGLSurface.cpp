/*
 * Builds an OpenGL ES 1 context without a window and keeps it current on a tiny pbuffer. create
 * goes from display to configuration, pbuffer and context, and stores each handle in the object as
 * soon as it exists. A failure at any later step therefore drops the object, and the destructor
 * frees just what was made.
 */
#include "HeadlessGLSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace shell
{
std::unique_ptr<HeadlessGLSurface> HeadlessGLSurface::create()
{
	auto fail = [](const char* why)
	{
		std::fprintf(stderr, "headless GL: %s\n", why);
		return std::unique_ptr<HeadlessGLSurface>();
	};
	auto getPlatformDisplay =
	    reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	// The function belongs to an EGL extension, so it is looked up at run time and may be absent.
	if (!getPlatformDisplay)
		return fail("eglGetPlatformDisplayEXT is missing");
	EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
		return fail("no surfaceless EGL display");
	std::unique_ptr<HeadlessGLSurface> surface(new HeadlessGLSurface());
	surface->m_display = display;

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
	                                EGL_NONE};
	EGLConfig config = nullptr;
	EGLint count = 0;
	// eglChooseConfig also succeeds when nothing matches, so the count has to be tested as well.
	if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0)
		return fail("no RGBA8 configuration for OpenGL ES 1");
	// A small pbuffer keeps the context current; all drawing goes to the view's frame buffer.
	const EGLint surfaceAttribs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
	EGLSurface pbuffer = eglCreatePbufferSurface(display, config, surfaceAttribs);
	if (pbuffer == EGL_NO_SURFACE)
		return fail("pbuffer creation failed");
	surface->m_surface = pbuffer;
	// eglCreateContext makes a context for the API bound at that moment, so this comes first.
	if (!eglBindAPI(EGL_OPENGL_ES_API))
		return fail("eglBindAPI failed");
	const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
	EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
	if (context == EGL_NO_CONTEXT)
		return fail("OpenGL ES 1.1 context creation failed");
	surface->m_context = context;
	if (!surface->makeCurrent())
		return fail("eglMakeCurrent failed");
	return surface;
}

HeadlessGLSurface::~HeadlessGLSurface()
{
	if (!m_display)
		return;
	// A context that is still current is only marked for deletion by eglDestroyContext, so it is
	// released before the handles are destroyed.
	releaseCurrent();
	if (m_context)
		eglDestroyContext(m_display, m_context);
	if (m_surface)
		eglDestroySurface(m_display, m_surface);
	// The display stays initialised: llvmpipe leaks shader state on eglTerminate.
}

bool HeadlessGLSurface::makeCurrent()
{
	return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

void HeadlessGLSurface::releaseCurrent()
{
	// Another context that is current on this thread is left alone.
	if (eglGetCurrentContext() == m_context)
		eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}
} // namespace shell
