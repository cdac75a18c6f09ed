#pragma once

// The desktop window: landscape, resizable, the portrait picture shown
// upright, scaled and centred with bars. The engine draws in one OpenGL ES
// 1.1 context; presenting runs in a second one sharing its textures, so the
// engine's cached GL state is never disturbed.
#include "GLSurface.h"

#include <SDL2/SDL.h>

#include <memory>

namespace shell
{
class SdlGLSurface : public GLSurface
{
public:
	// scale: window pixels per logical point. Null (with a message) on failure.
	static std::unique_ptr<SdlGLSurface> create(int scale);
	~SdlGLSurface() override;

	bool makeCurrent() override;
	void releaseCurrent() override;
	void present(const PortraitFramebuffer& framebuffer,
	             zov::video::E_ORTHO_ORIENTATION orientation) override;
	PictureRect picture() const override;
	bool headless() const override { return false; }
	void showError(const char* message) override;

	SDL_Window* window() const { return m_window; }
	Uint32 windowId() const { return SDL_GetWindowID(m_window); }

private:
	SdlGLSurface() = default;

	SDL_Window* m_window = nullptr;
	SDL_GLContext m_engineContext = nullptr;
	SDL_GLContext m_presentContext = nullptr;
};
} // namespace shell
