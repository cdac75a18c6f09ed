/*
 * Owns an SDL window with two GL ES contexts and shows the engine's off-screen picture in it.
 * create() leaves the engine context current; present() switches to the other one, draws the
 * shared texture as a single quad, swaps, and switches back. Both present() and picture() place
 * the image with FitPicture, the first in drawable pixels and the second in window units.
 */
#include "SdlGLSurface.h"

#include <GLES/gl.h>

#include <cstdio>

namespace shell
{
std::unique_ptr<SdlGLSurface> SdlGLSurface::create(int scale)
{
	if (scale < 1)
		scale = 1;
	// SDL reads these attributes when the window and the contexts are created, so they have to be
	// set first.
	SDL_GL_ResetAttributes();
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

	// Held by the unique_ptr from the start, so every early return below runs the destructor,
	// which copes with members that are still null.
	std::unique_ptr<SdlGLSurface> surface(new SdlGLSurface());
	// Height and width are swapped for landscape: a 320 x 480 view at scale 2 opens at 960 x 640.
	surface->m_window = SDL_CreateWindow("Quillmoth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
	                                     VIEW_HEIGHT * scale, VIEW_WIDTH * scale,
	                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	if (!surface->m_window)
	{
		std::fprintf(stderr, "window: %s\n", SDL_GetError());
		return nullptr;
	}
	SDL_SetWindowMinimumSize(surface->m_window, VIEW_HEIGHT / 2, VIEW_WIDTH / 2);
	surface->m_engineContext = SDL_GL_CreateContext(surface->m_window);
	if (!surface->m_engineContext)
	{
		std::fprintf(stderr, "OpenGL ES 1.1 context: %s\n", SDL_GetError());
		return nullptr;
	}
	// Sharing is with whichever context is current, here the engine's, since creating a context
	// also makes it current. The attribute is then reset so that it does not affect later
	// contexts.
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
	surface->m_presentContext = SDL_GL_CreateContext(surface->m_window);
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
	if (!surface->m_presentContext)
	{
		std::fprintf(stderr, "presenting context: %s\n", SDL_GetError());
		return nullptr;
	}
	// Applies to the current context, now the presenting one, which is the one that swaps; it must
	// come before makeCurrent().
	SDL_GL_SetSwapInterval(0);
	if (!surface->makeCurrent())
	{
		std::fprintf(stderr, "OpenGL ES 1.1 context: %s\n", SDL_GetError());
		return nullptr;
	}
	return surface;
}

SdlGLSurface::~SdlGLSurface()
{
	// The contexts are detached before deletion, and the window they were made for goes last.
	if (m_window)
		SDL_GL_MakeCurrent(m_window, nullptr);
	if (m_presentContext)
		SDL_GL_DeleteContext(m_presentContext);
	if (m_engineContext)
		SDL_GL_DeleteContext(m_engineContext);
	if (m_window)
		SDL_DestroyWindow(m_window);
}

void SdlGLSurface::showError(const char* message)
{
	SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmoth", message, m_window);
}

bool SdlGLSurface::makeCurrent()
{
	return SDL_GL_MakeCurrent(m_window, m_engineContext) == 0;
}

void SdlGLSurface::releaseCurrent()
{
	// A context other than the engine's is left current.
	if (SDL_GL_GetCurrentContext() == m_engineContext)
		SDL_GL_MakeCurrent(m_window, nullptr);
}

PictureRect SdlGLSurface::picture() const
{
	int width = 0;
	int height = 0;
	// Window units match SDL's mouse positions; on a high-density display the drawable used by
	// present() can have more pixels.
	SDL_GetWindowSize(m_window, &width, &height);
	return FitPicture(width, height);
}

void SdlGLSurface::present(const PortraitFramebuffer& framebuffer,
                           zov::video::E_ORTHO_ORIENTATION orientation)
{
	// Submits the engine's pending drawing, so that the other context samples a finished frame
	// from the shared texture.
	glFlush();
	if (SDL_GL_MakeCurrent(m_window, m_presentContext) != 0)
		return;
	int width = 0;
	int height = 0;
	SDL_GL_GetDrawableSize(m_window, &width, &height);
	const PictureRect rect = FitPicture(width, height);

	glViewport(0, 0, width, height);
	glClearColor(0, 0, 0, 1);
	// Clears the whole drawable, which paints the bars around the picture black.
	glClear(GL_COLOR_BUFFER_BIT);
	if (framebuffer.valid() && rect.width > 0)
	{
		float uv[8];
		PresentTexCoords(orientation, uv);
		// Only part of the texture holds the picture: 320 of 512 gives 0.625 and 480 of 512 gives
		// 0.9375. Unscaled coordinates would show the unused margin too.
		const float su = static_cast<float>(framebuffer.width()) / framebuffer.textureWidth();
		const float sv = static_cast<float>(framebuffer.height()) / framebuffer.textureHeight();
		for (int i = 0; i < 4; ++i)
		{
			uv[i * 2] *= su;
			uv[i * 2 + 1] *= sv;
		}
		// Picture corners in normalised device coordinates (y up), in the
		// order top-left, top-right, bottom-left, bottom-right.
		const float left = 2.0f * rect.x / width - 1.0f;
		const float right = 2.0f * (rect.x + rect.width) / width - 1.0f;
		const float top = 1.0f - 2.0f * rect.y / height;
		const float bottom = 1.0f - 2.0f * (rect.y + rect.height) / height;
		// Corners pair with uv by index, so both arrays must keep the same order, which is also
		// the one the triangle strip needs.
		const GLfloat vertices[8] = {left, top, right, top, left, bottom, right, bottom};

		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glDisable(GL_BLEND);
		glDisable(GL_DEPTH_TEST);
		glEnable(GL_TEXTURE_2D);
		glBindTexture(GL_TEXTURE_2D, framebuffer.texture());
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
		glEnableClientState(GL_VERTEX_ARRAY);
		glEnableClientState(GL_TEXTURE_COORD_ARRAY);
		// The pointers refer to local arrays that GL reads during glDrawArrays, so the draw must
		// happen before they leave scope.
		glVertexPointer(2, GL_FLOAT, 0, vertices);
		glTexCoordPointer(2, GL_FLOAT, 0, uv);
		glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
	}
	SDL_GL_SwapWindow(m_window);
	// Hands the thread back to the engine context, so the engine's next GL calls do not land in
	// the presenting one.
	makeCurrent();
}
} // namespace shell
