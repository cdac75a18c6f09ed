/*
 * Builds the table of frame-buffer entry points by asking EGL for each by name, and hands out one
 * shared copy.
 */
#include "GLFramebufferFunctions.h"

#include <EGL/egl.h>

namespace zov::video
{
namespace
{
template <class F>
void lookUp(F& function, const char* name)
{
	// EGL returns a generic function pointer; F is deduced from the table's member, so the cast
	// always matches its type.
	function = reinterpret_cast<F>(eglGetProcAddress(name));
}

SGLFramebufferFunctions load()
{
	SGLFramebufferFunctions f;
	lookUp(f.genFramebuffers, "glGenFramebuffersOES");
	lookUp(f.deleteFramebuffers, "glDeleteFramebuffersOES");
	lookUp(f.bindFramebuffer, "glBindFramebufferOES");
	lookUp(f.framebufferTexture2D, "glFramebufferTexture2DOES");
	lookUp(f.framebufferRenderbuffer, "glFramebufferRenderbufferOES");
	lookUp(f.checkFramebufferStatus, "glCheckFramebufferStatusOES");
	lookUp(f.genRenderbuffers, "glGenRenderbuffersOES");
	lookUp(f.deleteRenderbuffers, "glDeleteRenderbuffersOES");
	lookUp(f.bindRenderbuffer, "glBindRenderbufferOES");
	lookUp(f.renderbufferStorage, "glRenderbufferStorageOES");
	return f;
}
} // namespace

const SGLFramebufferFunctions& getGLFramebufferFunctions()
{
	// load() runs on the first call only, and its results, nulls included, stay for the rest of
	// the run.
	static const SGLFramebufferFunctions functions = load();
	return functions;
}
} // namespace zov::video
