#pragma once

// A window-less OpenGL ES 1.1 context on Mesa's surfaceless EGL platform, for
// test and CI runs; the picture stays in the view's frame buffer.
#include "GLSurface.h"

#include <memory>

namespace shell
{
class HeadlessGLSurface : public GLSurface
{
public:
	// Null (with a message on stderr) when no context can be made.
	static std::unique_ptr<HeadlessGLSurface> create();
	~HeadlessGLSurface() override;

	bool makeCurrent() override;
	void releaseCurrent() override;
	void present(const PortraitFramebuffer&, zov::video::E_ORTHO_ORIENTATION) override {}
	PictureRect picture() const override { return {0, 0, VIEW_HEIGHT, VIEW_WIDTH}; }
	bool headless() const override { return true; }
	// Nothing to show it on: standard error has it already.
	void showError(const char*) override {}

private:
	HeadlessGLSurface() = default;

	void* m_display = nullptr;
	void* m_surface = nullptr;
	void* m_context = nullptr;
};
} // namespace shell
