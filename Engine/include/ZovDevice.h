#pragma once

// The engine device: the one object the application creates to reach
// everything else (driver, file system, GUI, scene, timer). While devices
// live, the process-buffer heap exists: the first device sizes it and the
// last one frees it.
#include "ILogger.h"
#include "IReferenceCounted.h"
#include "SEvent.h"
#include "SZovCreationParameters.h"
#include "video/EColorFormat.h"

namespace zov
{
class IEventReceiver;
class IOSOperator;
class ITimer;

namespace gui
{
class ICursorControl;
class IGUIEnvironment;
} // namespace gui

namespace io
{
class IFileSystem;
} // namespace io

namespace scene
{
class ISceneManager;
} // namespace scene

namespace video
{
class IVideoDriver;
class IVideoModeList;
} // namespace video

class ZovDevice : public virtual IReferenceCounted
{
public:
	// The first device sizes the process-buffer heap.
	ZovDevice();
	// The last device frees the heap and reports blocks still in use.
	~ZovDevice() override;

	// Advances the engine clock; false once the device was closed.
	virtual bool run() = 0;
	virtual void yield() = 0;
	virtual void sleep(u32 timeMs, bool pauseTimer = false) = 0;

	// Getters add no reference.
	virtual video::IVideoDriver* getVideoDriver() = 0;
	virtual io::IFileSystem* getFileSystem() = 0;
	virtual gui::IGUIEnvironment* getGUIEnvironment() = 0;
	virtual scene::ISceneManager* getSceneManager() = 0;
	virtual gui::ICursorControl* getCursorControl() = 0;
	virtual ILogger* getLogger() = 0;
	virtual video::IVideoModeList* getVideoModeList() = 0;
	virtual IOSOperator* getOSOperator() = 0;
	virtual ITimer* getTimer() = 0;

	virtual void setWindowCaption(const wchar_t* text) = 0;
	virtual bool isWindowActive() const = 0;
	virtual bool isWindowFocused() const = 0;
	virtual bool isWindowMinimized() const = 0;
	virtual bool isFullscreen() const = 0;
	virtual video::ECOLOR_FORMAT getColorFormat() const = 0;
	virtual void closeDevice() = 0;
	virtual const char* getVersion() const = 0;

	// The application's receiver sees every event first.
	virtual void setEventReceiver(IEventReceiver* receiver) = 0;
	virtual IEventReceiver* getEventReceiver() = 0;
	// True when some receiver consumed the event.
	virtual bool postEventFromUser(const SEvent& event) = 0;
	// A scene manager that takes input instead of the device's own (null: the device's).
	virtual void setInputReceivingSceneManager(scene::ISceneManager* sceneManager) = 0;
	virtual void setResizeAble(bool resize = false) = 0;
	virtual void setScreenCapture(bool capture);
};

// A new device with the driver of params.DriverKind (the caller owns one
// reference), or null when that driver cannot be made. Kind 0, the null
// driver, never fails.
ZovDevice* createDeviceEx(const SZovCreationParameters& params);
} // namespace zov
