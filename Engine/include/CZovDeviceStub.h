#pragma once

// Platform-independent part of a device: owns the driver, file system, GUI,
// scene manager, timer, cursor control and OS operator, routes input events
// and checks the engine version the application expects. A platform device
// derives from it and makes the OS operator, cursor control and driver.
#include "ZovDevice.h"
#include "video/CVideoModeList.h"

namespace zov
{
class CZovDeviceStub : public ZovDevice
{
public:
	explicit CZovDeviceStub(const SZovCreationParameters& params);
	~CZovDeviceStub() override;

	video::IVideoDriver* getVideoDriver() override { return VideoDriver; }
	io::IFileSystem* getFileSystem() override { return FileSystem; }
	gui::IGUIEnvironment* getGUIEnvironment() override { return GUIEnvironment; }
	scene::ISceneManager* getSceneManager() override { return SceneManager; }
	gui::ICursorControl* getCursorControl() override { return CursorControl; }
	ILogger* getLogger() override { return Logger; }
	video::IVideoModeList* getVideoModeList() override { return &VideoModeList; }
	IOSOperator* getOSOperator() override { return Operator; }
	ITimer* getTimer() override { return Timer; }

	bool isFullscreen() const override { return CreationParams.Fullscreen; }
	// Whatever was requested.
	video::ECOLOR_FORMAT getColorFormat() const override { return video::ECF_R5G6B5; }
	const char* getVersion() const override;

	void setEventReceiver(IEventReceiver* receiver) override;
	IEventReceiver* getEventReceiver() override { return UserReceiver; }
	// The application's receiver, then the GUI, then the input-receiving
	// scene manager (or the device's own); the first that consumes it ends it.
	bool postEventFromUser(const SEvent& event) override;
	void setInputReceivingSceneManager(scene::ISceneManager* sceneManager) override;

	// The copy of the request; its version text is the engine's own.
	const SZovCreationParameters& getCreationParameters() const { return CreationParams; }

protected:
	// True when `version` equals the engine's; otherwise logs a warning.
	bool checkVersion(const char* version);
	// Makes the GUI environment and the scene manager through the factory.
	void createGUIAndScene();

	video::IVideoDriver* VideoDriver = nullptr;
	gui::IGUIEnvironment* GUIEnvironment = nullptr;
	scene::ISceneManager* SceneManager = nullptr;
	ITimer* Timer = nullptr;
	gui::ICursorControl* CursorControl = nullptr;
	IEventReceiver* UserReceiver = nullptr;
	ILogger* Logger = nullptr;
	IOSOperator* Operator = nullptr;
	io::IFileSystem* FileSystem = nullptr;
	scene::ISceneManager* InputReceivingSceneManager = nullptr;
	video::CVideoModeList VideoModeList;
	SZovCreationParameters CreationParams;
};
} // namespace zov
