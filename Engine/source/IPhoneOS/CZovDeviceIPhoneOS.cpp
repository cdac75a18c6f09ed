/*
 * Implements the device for iPhone OS: it completes the stub with an operator, a cursor control
 * and a driver, and supplies the run, yield and sleep calls of the main loop. The cursor control
 * only stores a position and converts between pixels and fractions of the window or of a reference
 * rectangle. createDeviceEx() is the entry point and returns null if the requested driver could
 * not be made.
 */
#include "CZovDeviceIPhoneOS.h"

#include "COSOperator.h"
#include "ITimer.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "video/CNullDriver.h"
#include "video/COpenGLESDriver.h"

#include <ctime>
#include <sched.h>
#include <sys/utsname.h>

namespace zov
{
CZovDeviceIPhoneOS::CZovDeviceIPhoneOS(const SZovCreationParameters& params) : CZovDeviceStub(params)
{
	Running = true;

	utsname info{};
	// Points into the local info buffer, so it is valid only inside this constructor; a failing
	// uname() gives an empty text.
	const char* version = uname(&info) == 0 ? info.version : "";
	Operator = new COSOperator(version);
	os::Printer::log(version, ELL_INFORMATION);

	CursorControl = new CCursorControl(CreationParams.WindowSize, this);

	// The order matters: createGUIAndScene() hands on the driver, operator and cursor control made
	// above it.
	createDriver();
	createGUIAndScene();
}

CZovDeviceIPhoneOS::~CZovDeviceIPhoneOS() = default;

// Cases that only log leave VideoDriver unset, which createDeviceEx() then detects.
void CZovDeviceIPhoneOS::createDriver()
{
	switch (CreationParams.DriverKind)
	{
	case video::EDK_NULL:
		VideoDriver = video::createNullDriver(FileSystem, CreationParams.WindowSize);
		break;
	case video::EDK_OGLES1:
		VideoDriver = video::createOpenGLES1Driver(CreationParams, FileSystem, this);
		break;
	case 16:
	case 24:
		os::Printer::log("This driver is not available in OSX. Try OpenGL or Software renderer.", ELL_ERROR);
		break;
	default:
		os::Printer::log("Unable to create video driver of unknown type.", ELL_ERROR);
		break;
	}
}

bool CZovDeviceIPhoneOS::run()
{
	// Call run() once per frame, as the engine time is advanced here.
	os::Timer::tick();
	return Running;
}

void CZovDeviceIPhoneOS::yield()
{
	sched_yield();
}

void CZovDeviceIPhoneOS::sleep(u32 timeMs, bool pauseTimer)
{
	// A missing timer counts as stopped, so the branch below never touches a null pointer.
	const bool wasStopped = Timer ? Timer->isStopped() : true;

	timespec span{};
	// Splits the time because tv_nsec must stay below one second: 2500 ms gives 2 s and 500000000
	// ns.
	span.tv_sec = static_cast<time_t>(timeMs / 1000);
	span.tv_nsec = static_cast<long>(timeMs % 1000) * 1000000L;

	// A timer that was already stopped is left alone; otherwise the start() after the sleep would
	// set it running against the caller's wish.
	if (pauseTimer && !wasStopped)
	{
		Timer->stop();
		nanosleep(&span, nullptr);
		Timer->start();
	}
	else
	{
		nanosleep(&span, nullptr);
	}
}

CZovDeviceIPhoneOS::CCursorControl::CCursorControl(const core::dimension2d<s32>& windowSize,
                                                   CZovDeviceIPhoneOS* device)
    : WindowSize(windowSize), Device(device)
{
	// A zero side is skipped to avoid dividing by zero, and its inverse keeps its initial value.
	if (WindowSize.Width != 0)
		InvWindowSize.Width = 1.0f / static_cast<f32>(WindowSize.Width);
	if (WindowSize.Height != 0)
		InvWindowSize.Height = 1.0f / static_cast<f32>(WindowSize.Height);
}

void CZovDeviceIPhoneOS::CCursorControl::setPosition(f32 x, f32 y)
{
	// The casts select the s32 overload and cut off fractions: 0.5 on a width of 320 gives 160.
	setPosition(static_cast<s32>(static_cast<f32>(WindowSize.Width) * x),
	            static_cast<s32>(static_cast<f32>(WindowSize.Height) * y));
}

void CZovDeviceIPhoneOS::CCursorControl::setPosition(const core::position2d<s32>& position)
{
	if (position.X != CursorPos.X || position.Y != CursorPos.Y)
		setPosition(position.X, position.Y);
}

void CZovDeviceIPhoneOS::CCursorControl::setPosition(s32 x, s32 y)
{
	CursorPos.X = x;
	CursorPos.Y = y;
}

core::position2d<f32> CZovDeviceIPhoneOS::CCursorControl::getRelativePosition()
{
	if (!UseReferenceRect)
		return core::position2d<f32>(static_cast<f32>(CursorPos.X) * InvWindowSize.Width,
		                             static_cast<f32>(CursorPos.Y) * InvWindowSize.Height);
	return core::position2d<f32>(static_cast<f32>(CursorPos.X) / static_cast<f32>(ReferenceRect.getWidth()),
	                             static_cast<f32>(CursorPos.Y) / static_cast<f32>(ReferenceRect.getHeight()));
}

void CZovDeviceIPhoneOS::CCursorControl::setReferenceRect(core::rect<s32>* rect)
{
	if (!rect)
	{
		UseReferenceRect = false;
		return;
	}
	// Works on a copy, so the caller's rectangle is neither changed nor needed afterwards.
	ReferenceRect = *rect;
	UseReferenceRect = true;
	// Keeps both sides non-zero (and even) so relative positions never divide by zero.
	const s32 height = ReferenceRect.getHeight();
	// Growing the far corner by one turns a height of 479 into 480; the width is treated likewise.
	if (height == 0 || (height & 1))
		++ReferenceRect.LowerRightCorner.Y;
	const s32 width = ReferenceRect.getWidth();
	if (width == 0 || (width & 1))
		++ReferenceRect.LowerRightCorner.X;
}

ZovDevice* createDeviceEx(const SZovCreationParameters& params)
{
	ZovDevice* device = new CZovDeviceIPhoneOS(params);
	// A missing driver is accepted only if the null driver was asked for.
	if (!device->getVideoDriver() && params.DriverKind != video::EDK_NULL)
	{
		device->drop();
		return nullptr;
	}
	return device;
}
} // namespace zov
