#pragma once

// The game's GL view: creates the OpenGL ES 1.1 context (through a window or
// headless surface), the engine device and the application, renders each
// frame into its portrait frame buffer and presents it, converts touches
// into the logical screen and turns the screen between the two landscapes.
#include "CoordConverter.h"
#include "GLSurface.h"
#include "PortraitFramebuffer.h"
#include "ShellGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace zov
{
class ZovDevice;
} // namespace zov

class CApplication;

class EAGLView
{
public:
	// One touch in view coordinates (portrait points).
	struct Touch
	{
		float x;
		float y;
		float prevX;
		float prevY;
		double timestamp;
		int tapCount;
		long id;
	};

	static constexpr double FRAME_INTERVAL = 1.0 / 60.0;
	static constexpr double INACTIVE_FRAME_INTERVAL = 0.2;

	// Takes the surface whose context is current; null when the context or
	// the device cannot be made.
	static std::unique_ptr<EAGLView> initWithSurface(std::unique_ptr<shell::GLSurface> surface);
	// Shuts the application down and releases everything (the view's teardown).
	~EAGLView();
	EAGLView(const EAGLView&) = delete;
	EAGLView& operator=(const EAGLView&) = delete;

	void layoutSubviews();
	bool createFramebuffer();
	void destroyFramebuffer();

	// The frame timer: the run loop calls drawView every interval while animating.
	void startAnimation();
	void stopAnimation();
	void setAnimationInterval(double seconds);
	double animationInterval() const { return m_animationInterval; }
	bool isAnimating() const { return m_animating; }

	// One frame. Without its picture the frame runs the same (update, the
	// whole draw pass, its GL state and counts) but leaves no pixels: for
	// headless frames nobody reads back, where software rasterising is most
	// of a frame's cost.
	void drawView(bool picture = true);

	void touchesBegan(const std::vector<Touch>& touches);
	void touchesMoved(const std::vector<Touch>& touches);
	void touchesEnded(const std::vector<Touch>& touches);
	void touchesCancelled(const std::vector<Touch>& touches);

	// The driver's current 2D orientation (landscape before a device exists).
	zov::video::E_ORTHO_ORIENTATION orientation() const;
	// Window, view and logical points for the window's present size and the
	// driver's current 2D orientation.
	shell::CoordConverter coordinates() const;

	// The last frame, upright, as a PNG file.
	bool writeScreenshot(const std::string& path);

	zov::ZovDevice* device() const { return m_device; }
	shell::GLSurface* surface() const { return m_surface.get(); }
	// False when the application's start-up failed (ResourceFailure holds why).
	bool startedUp() const { return m_startedUp; }
	int statusBarOrientation() const { return m_statusBarOrientation; }
	bool isStatusBarHidden() const { return m_statusBarHidden; }

private:
	EAGLView() = default;
	void updateOrientation();

	std::unique_ptr<shell::GLSurface> m_surface;
	shell::PortraitFramebuffer m_framebuffer;
	zov::ZovDevice* m_device = nullptr;
	CApplication* m_application = nullptr;
	double m_animationInterval = FRAME_INTERVAL;
	bool m_animating = false;
	bool m_startedUp = false;
	int m_statusBarOrientation = 3;
	bool m_statusBarHidden = true;
};
