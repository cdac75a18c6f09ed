/*
 * Starts the engine and the game on a GL surface, runs them frame by frame and tears them down
 * again. initWithSurface builds the frame buffer, device and application in that order, and the
 * destructor takes them apart while the context is still current. drawView measures the time since
 * the last frame, updates and renders the game into the frame buffer, lets the tilt choose the
 * orientation and presents the result. Touches go through FeedTouches either to the open catalog
 * or, as logical points, to the touch pad.
 */
#include "EAGLView.h"

#include "Common/Accelerometer.h"
#include "Common/Input/TouchPad.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "GameState/GameStage.h"
#include "GameState/Menu/MSMainMenu.h"
#include "QPM_Lite/QPMEntry.h"
#include "ScreenshotWriter.h"
#include "ZovDevice.h"
#include "video/EClearBufferFlags.h"
#include "video/GLPictureSwitch.h"
#include "video/IVideoDriver.h"
#include "video/ProcessBufferHeap.h"

#include <sys/utsname.h>

#include <cstdio>

namespace
{
constexpr int PROCESS_BUFFER_HEAP_SIZE = 0x40000;

zov::u32 FrameClockNow(CApplication* application)
{
	return application && application->GetTimer() ? application->GetTimer()->GetRealTime() : 0;
}

// The current level blocks turning unless it shows a tutorial picture; the
// level state does not exist yet, so a level state always blocks.
bool LevelBlocksTurning(const GameState* state)
{
	return state && state->GetStateId() == GS_LEVEL;
}

// Draws reach the pixels again when the frame is over, whichever way it ends.
struct PictureSwitch
{
	explicit PictureSwitch(bool picture) { zov::video::setGLPictureDrawn(picture); }
	// Sets true, not the value found at the start, so a switch nested in another would end the
	// outer one's effect too.
	~PictureSwitch() { zov::video::setGLPictureDrawn(true); }
	PictureSwitch(const PictureSwitch&) = delete;
	PictureSwitch& operator=(const PictureSwitch&) = delete;
};
} // namespace

std::unique_ptr<EAGLView> EAGLView::initWithSurface(std::unique_ptr<shell::GLSurface> surface)
{
	if (!surface || !surface->makeCurrent())
		return nullptr;
	std::unique_ptr<EAGLView> view(new EAGLView());
	// From here the view owns the surface, so an early return of null runs the destructor on a
	// half-built view; its pointer tests cover that.
	view->m_surface = std::move(surface);
	if (!view->createFramebuffer())
		std::fprintf(stderr, "the view's frame buffer is incomplete; drawing goes on\n");

	view->m_animationInterval = FRAME_INTERVAL;

	zov::SZovCreationParameters params;
	params.DriverKind = zov::video::EDK_OGLES1;
	params.WindowSize = zov::core::dimension2d<zov::s32>(LOGIC_SCREEN_HEIGHT, LOGIC_SCREEN_WIDTH);
	params.ColorBits = 16;
	zov::setProcessBufferHeapSize(PROCESS_BUFFER_HEAP_SIZE);
	view->m_device = zov::createDeviceEx(params);
	if (!view->m_device || !view->m_device->getVideoDriver())
	{
		std::fprintf(stderr, "the engine device could not be created\n");
		return nullptr;
	}

	utsname info{};
	if (uname(&info) == 0 && info.release[0] > '2' && info.release[0] <= '9')
		IPHONE_SYSTEM_VERSION = 3;
	view->m_statusBarOrientation = 3;

	Root* root = Root::GetSingletonPtr();
	root->SetDevice(view->m_device);
	zov::video::IVideoDriver* driver = view->m_device->getVideoDriver();
	root->SetVideoDriver(driver);
	driver->setOrientation3D(zov::video::EOO_270);
	driver->setOrthoOrientation(zov::video::EOO_270);

	view->m_application = new CApplication();
	GameStage::Install(*view->m_application);
	root->SetApplication(view->m_application);
	root->RegisterSceneManager(view->m_device->getSceneManager());
	// A failed start-up still returns a view; the caller has to ask startedUp().
	view->m_startedUp = view->m_application->StartUp();
	// Read after StartUp, so the time spent loading does not count towards the first frame's
	// interval.
	recTime = FrameClockNow(view->m_application);
	return view;
}

// The order matters: the context is made current first so that GL objects can be freed, the
// application shuts down while the singletons and the device still exist, and the frame buffer
// goes before the context is released. The surface itself is destroyed last, as a member.
EAGLView::~EAGLView()
{
	if (m_surface)
		m_surface->makeCurrent();
	if (m_application)
	{
		m_application->ShutDown();
		delete m_application;
		m_application = nullptr;
	}
	ReleaseAllSingleton();
	if (m_device)
	{
		m_device->drop();
		m_device = nullptr;
	}
	stopAnimation();
	destroyFramebuffer();
	if (m_surface)
		m_surface->releaseCurrent();
	Accelerometer::DestroyShared();
}

// Rebuilds the frame buffer and fills it at once. drawView also updates the game, so a layout
// counts as a frame.
void EAGLView::layoutSubviews()
{
	m_surface->makeCurrent();
	destroyFramebuffer();
	createFramebuffer();
	drawView();
}

bool EAGLView::createFramebuffer()
{
	return m_framebuffer.create(shell::VIEW_WIDTH, shell::VIEW_HEIGHT);
}

void EAGLView::destroyFramebuffer()
{
	m_framebuffer.destroy();
}

void EAGLView::startAnimation()
{
	m_animating = true;
}

void EAGLView::stopAnimation()
{
	m_animating = false;
}

void EAGLView::setAnimationInterval(double seconds)
{
	// The run loop reads the interval before each tick, so a running timer
	// picks the new one up at once.
	m_animationInterval = seconds;
}

void EAGLView::drawView(bool picture)
{
	if (!m_device || !m_application)
		return;
	const PictureSwitch pictureSwitch(picture);
	m_surface->makeCurrent();
	m_framebuffer.bind();
	++TEST_GLOBAL_TICKCNT;
	zov::video::IVideoDriver* driver = m_device->getVideoDriver();
	driver->setClearColor(zov::video::SColor(255, 0, 0, 0));
	// When the device stops running, the frame ends without update or present. recTime keeps its
	// old value, so the next full frame's interval covers the skipped time as well.
	if (!m_device->run())
		return;

	// The difference is taken unsigned, so it survives the clock's wrap: from 0xFFFFFFFB to 5
	// gives 10 ms.
	const zov::u32 now = FrameClockNow(m_application);
	gRealTimeInterval = static_cast<int>(now - recTime);
	++gFrameElapsed;

	m_application->Update(gRealTimeInterval);
	driver->beginScene();
	driver->clearBuffers(zov::video::ECBF_COLOR | zov::video::ECBF_DEPTH);
	m_application->Render();
	driver->endScene();

	// Looked up after Update, which may have changed the state or the pause menu flag.
	const GameState* state = GSManager::msSingleton ? GSManager::msSingleton->GetCurrentState() : nullptr;
	// The pause menu's own page shows the status bar; the desktop has none, so it is only recorded.
	m_statusBarHidden = !(g_isInIGM && state && state->GetStateId() == GS_IGM_MENU);
	updateOrientation();

	gFrameTimeElapsed += gRealTimeInterval;
	// The rate is averaged over just more than a second. With 16 ms frames, 62 frames make 992 ms
	// and wait; the 63rd makes 1008 ms and gives 63 * 1000 / 1008 = 62.5.
	if (gFrameTimeElapsed > 1000)
	{
		gFps = static_cast<float>(gFrameElapsed) * 1000.0f / static_cast<float>(gFrameTimeElapsed);
		gFrameElapsed = 0;
		gFrameTimeElapsed = 0;
		recTimeFps = now;
	}
	recTime = now;

	m_surface->present(m_framebuffer, driver->getOrthoOrientation());
}

void EAGLView::updateOrientation()
{
	zov::video::IVideoDriver* driver = m_device->getVideoDriver();
	const GameState* state = GSManager::msSingleton ? GSManager::msSingleton->GetCurrentState() : nullptr;
	// The catalog stands upright: no turning while it is open.
	if (!IsReorientationEnabled() || LevelBlocksTurning(state) || isInQPM())
		return;
	float x = 0;
	float y = 0;
	float z = 0;
	GetAccelerometerParams(&x, &y, &z);
	const zov::video::E_ORTHO_ORIENTATION current = driver->getOrthoOrientation();
	// Only the x tilt decides. The current orientation goes in too, and nothing is set when it
	// comes back unchanged.
	const zov::video::E_ORTHO_ORIENTATION wanted = shell::OrientationForTilt(x, current);
	if (wanted != current)
	{
		// The 3D and 2D orientations change together, as at start-up; setting one alone would
		// leave the scene and the interface turned differently.
		driver->setOrientation3D(wanted);
		driver->setOrthoOrientation(wanted);
	}
	m_statusBarOrientation = driver->getOrthoOrientation() == zov::video::EOO_90 ? 4 : 3;
}

namespace
{
using TouchCall = void (TouchPad::*)(float, float, double, int, float, float, long);

// One path for all four phases: the member pointer names the touch pad method to call and, for the
// catalog, is translated into a phase number. While the catalog is open the touch pad gets
// nothing.
void FeedTouches(const EAGLView& view, const std::vector<EAGLView::Touch>& touches, TouchCall call)
{
	if (call == &TouchPad::touchBegan)
		g_justQuitFromQPM = false;
	if (isInQPM())
	{
		// The catalog takes its touches in the upright view's own points.
		const int phase = call == &TouchPad::touchBegan   ? QPMTouch::Began
		                  : call == &TouchPad::touchMoved ? QPMTouch::Moved
		                  : call == &TouchPad::touchEnded ? QPMTouch::Ended
		                                                  : QPMTouch::Cancelled;
		for (const EAGLView::Touch& touch : touches)
			handleTouchInQPM2({phase, touch.prevX, touch.prevY, touch.x, touch.y, touch.tapCount});
		return;
	}
	auto* touchPad = dynamic_cast<TouchPad*>(Root::GetSingletonPtr()->GetTouchPad());
	if (!touchPad)
		return;
	const shell::CoordConverter coordinates = view.coordinates();
	for (const EAGLView::Touch& touch : touches)
	{
		// Touches arrive as view points, so only the second half of the conversion is needed. The
		// previous point is converted with the same orientation, which keeps the movement between
		// the two consistent.
		const shell::PointF at = coordinates.viewToLogical({touch.x, touch.y});
		const shell::PointF before = coordinates.viewToLogical({touch.prevX, touch.prevY});
		(touchPad->*call)(at.x, at.y, touch.timestamp, touch.tapCount, before.x, before.y, touch.id);
	}
}
} // namespace

void EAGLView::touchesBegan(const std::vector<Touch>& touches)
{
	FeedTouches(*this, touches, &TouchPad::touchBegan);
}

void EAGLView::touchesMoved(const std::vector<Touch>& touches)
{
	FeedTouches(*this, touches, &TouchPad::touchMoved);
}

void EAGLView::touchesEnded(const std::vector<Touch>& touches)
{
	FeedTouches(*this, touches, &TouchPad::touchEnded);
}

void EAGLView::touchesCancelled(const std::vector<Touch>& touches)
{
	FeedTouches(*this, touches, &TouchPad::touchCancelled);
}

zov::video::E_ORTHO_ORIENTATION EAGLView::orientation() const
{
	return m_device ? m_device->getVideoDriver()->getOrthoOrientation() : zov::video::EOO_270;
}

shell::CoordConverter EAGLView::coordinates() const
{
	// Read once, so that the picture and the converter cannot disagree about the orientation.
	const zov::video::E_ORTHO_ORIENTATION current = orientation();
	return {m_surface->picture(current), current};
}

bool EAGLView::writeScreenshot(const std::string& path)
{
	if (!m_device)
		return false;
	// The picture is read through the driver, so this view's context and frame buffer have to be
	// the bound ones.
	m_surface->makeCurrent();
	m_framebuffer.bind();
	return shell::WriteScreenshot(m_device->getVideoDriver(), path);
}
