#pragma once

// Where the GL view's OpenGL ES 1.1 context comes from and where its picture
// goes: a desktop window (SdlGLSurface) or nothing at all (HeadlessGLSurface).
#include "PortraitFramebuffer.h"
#include "ShellGeometry.h"

namespace shell
{
class GLSurface
{
public:
	virtual ~GLSurface() = default;

	// Makes the engine's context current.
	virtual bool makeCurrent() = 0;
	// Clears the current context when it is the engine's.
	virtual void releaseCurrent() = 0;
	// Shows the portrait picture upright; the engine's context is current again afterwards.
	virtual void present(const PortraitFramebuffer& framebuffer,
	                     zov::video::E_ORTHO_ORIENTATION orientation) = 0;
	// The picture's place in the window, in the window's own (event) coordinates.
	virtual PictureRect picture() const = 0;
	virtual bool headless() const = 0;
	// Shows why the run must end where the player looks: a message box over the window.
	virtual void showError(const char* message) = 0;
};
} // namespace shell
