/*
 * Gives a GL ES 1.1 view an off-screen render target through the OES framebuffer extension, whose
 * entry points are looked up at run time with EGL. create() makes a power-of-two texture, a depth
 * renderbuffer of equal size and a framebuffer joining them; bind() directs later drawing there
 * and destroy() deletes the objects. The three ids are the shared state, with zero meaning not
 * made. GL calls act on the current context, so the one that owns the ids has to be current
 * whenever they are used or deleted.
 */
#include "PortraitFramebuffer.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstdio>

namespace shell
{
namespace
{
// Every pointer starts null and a failed lookup leaves it null, so complete() has to pass before
// the table is used to build anything.
struct FramebufferCalls
{
	PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
	PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
	PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
	PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
	PFNGLGENRENDERBUFFERSOESPROC genRenderbuffers = nullptr;
	PFNGLDELETERENDERBUFFERSOESPROC deleteRenderbuffers = nullptr;
	PFNGLBINDRENDERBUFFEROESPROC bindRenderbuffer = nullptr;
	PFNGLRENDERBUFFERSTORAGEOESPROC renderbufferStorage = nullptr;
	PFNGLFRAMEBUFFERRENDERBUFFEROESPROC framebufferRenderbuffer = nullptr;
	PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkStatus = nullptr;

	bool complete() const
	{
		return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
		       genRenderbuffers && deleteRenderbuffers && bindRenderbuffer && renderbufferStorage &&
		       framebufferRenderbuffer && checkStatus;
	}
};

template <typename F>
void lookUp(F& function, const char* name)
{
	function = reinterpret_cast<F>(eglGetProcAddress(name));
}

const FramebufferCalls& calls()
{
	// Filled once, on first use, and then kept, so an entry point that was not found at that
	// moment stays null.
	static const FramebufferCalls table = []
	{
		FramebufferCalls f;
		lookUp(f.genFramebuffers, "glGenFramebuffersOES");
		lookUp(f.deleteFramebuffers, "glDeleteFramebuffersOES");
		lookUp(f.bindFramebuffer, "glBindFramebufferOES");
		lookUp(f.framebufferTexture2D, "glFramebufferTexture2DOES");
		lookUp(f.genRenderbuffers, "glGenRenderbuffersOES");
		lookUp(f.deleteRenderbuffers, "glDeleteRenderbuffersOES");
		lookUp(f.bindRenderbuffer, "glBindRenderbufferOES");
		lookUp(f.renderbufferStorage, "glRenderbufferStorageOES");
		lookUp(f.framebufferRenderbuffer, "glFramebufferRenderbufferOES");
		lookUp(f.checkStatus, "glCheckFramebufferStatusOES");
		return f;
	}();
	return table;
}

// Doubles from 1: 320 and 480 both give 512, an exact power such as 512 comes back unchanged, and
// anything up to 1 gives 1.
int powerOfTwoAtLeast(int n)
{
	int p = 1;
	while (p < n)
		p <<= 1;
	return p;
}
} // namespace

PortraitFramebuffer::~PortraitFramebuffer()
{
	destroy();
}

bool PortraitFramebuffer::create(int width, int height)
{
	destroy();
	const FramebufferCalls& f = calls();
	if (!f.complete() || width <= 0 || height <= 0)
	{
		std::fprintf(stderr, "failed to make complete framebuffer object: no frame buffer objects\n");
		return false;
	}
	m_width = width;
	m_height = height;
	m_textureWidth = powerOfTwoAtLeast(width);
	m_textureHeight = powerOfTwoAtLeast(height);

	GLint previousTexture = 0;
	// The caller's texture binding is saved here and put back after the set-up; the new
	// framebuffer, by contrast, stays bound on return.
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
	glGenTextures(1, &m_texture);
	glBindTexture(GL_TEXTURE_2D, m_texture);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_textureWidth, m_textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
	             nullptr);
	glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));

	f.genFramebuffers(1, &m_framebuffer);
	f.bindFramebuffer(GL_FRAMEBUFFER_OES, m_framebuffer);
	f.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, m_texture, 0);
	f.genRenderbuffers(1, &m_depth);
	f.bindRenderbuffer(GL_RENDERBUFFER_OES, m_depth);
	// Sized like the texture, not the picture, because the OES extension requires attachments of
	// equal dimensions.
	f.renderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT16_OES, m_textureWidth, m_textureHeight);
	f.framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, m_depth);
	const GLenum status = f.checkStatus(GL_FRAMEBUFFER_OES);
	if (status != GL_FRAMEBUFFER_COMPLETE_OES)
	{
		// Drawing goes on with it, as on the handheld.
		std::fprintf(stderr, "failed to make complete framebuffer object %x\n", status);
		return false;
	}
	// Confines drawing to the picture's corner of the texture, for instance 320 x 480 of 512 x
	// 512, so whoever samples it must scale the texture coordinates.
	glViewport(0, 0, width, height);
	return true;
}

void PortraitFramebuffer::destroy()
{
	const FramebufferCalls& f = calls();
	if (m_framebuffer && f.deleteFramebuffers)
		f.deleteFramebuffers(1, &m_framebuffer);
	if (m_depth && f.deleteRenderbuffers)
		f.deleteRenderbuffers(1, &m_depth);
	if (m_texture)
		glDeleteTextures(1, &m_texture);
	// Zeroed ids make a repeated call harmless, which matters because both create() and the
	// destructor call this.
	m_framebuffer = m_depth = m_texture = 0;
}

void PortraitFramebuffer::bind() const
{
	// A non-zero id means complete() passed in create(), so the pointer is set.
	if (m_framebuffer)
		calls().bindFramebuffer(GL_FRAMEBUFFER_OES, m_framebuffer);
}
} // namespace shell
