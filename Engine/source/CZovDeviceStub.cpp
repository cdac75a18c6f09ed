/*
 * Holds the platform-independent part of a device: it sets up timer, logger and file system, wires
 * GUI and scene manager together, and routes events. A platform class derives from it, fills in
 * the operator, cursor control and video driver, and then calls createGUIAndScene(). The
 * destructor drops whatever was created, so a partly built device can be destroyed too.
 */
#include "CZovDeviceStub.h"

#include "CLogger.h"
#include "CTimer.h"
#include "CZovFactory.h"
#include "IOSOperator.h"
#include "ReplaceHeld.h"
#include "gui/ICursorControl.h"
#include "gui/IGUIEnvironment.h"
#include "io/IFileSystem.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <cstring>

namespace zov
{
namespace
{
constexpr const char* ZOV_VERSION = "1.4.2";
} // namespace

CZovDeviceStub::CZovDeviceStub(const SZovCreationParameters& params)
    : UserReceiver(params.EventReceiver), CreationParams(params)
{
	// Replaces the caller's version in the stored copy, which is why checkVersion() below reads
	// params and not CreationParams.
	CreationParams.ExpectedVersion = ZOV_VERSION;

	Timer = new CTimer();
	os::Timer::initTimer();

	// Only a logger the application installed beforehand is used; without one
	// every engine message is dropped.
	if (os::Printer::Logger)
	{
		os::Printer::Logger->grab();
		Logger = os::Printer::Logger;
		// Only CLogger has a receiver to set; another ILogger implementation is used as it is.
		if (auto* engineLogger = dynamic_cast<CLogger*>(Logger))
			engineLogger->setReceiver(UserReceiver);
	}
	os::Printer::Logger = Logger;

	FileSystem = CZovFactory::getInstance()->createFileSystem();

	core::stringc text("Zov Engine version ");
	text += getVersion();
	os::Printer::log(text.c_str(), ELL_INFORMATION);

	checkVersion(params.ExpectedVersion);
}

CZovDeviceStub::~CZovDeviceStub()
{
	if (FileSystem)
		FileSystem->drop();
	if (GUIEnvironment)
		GUIEnvironment->drop();
	if (VideoDriver)
		VideoDriver->drop();
	if (SceneManager)
		SceneManager->drop();
	if (InputReceivingSceneManager)
		InputReceivingSceneManager->drop();
	if (CursorControl)
		CursorControl->drop();
	if (Operator)
		Operator->drop();
	CursorControl = nullptr;
	if (Timer)
		Timer->drop();
	// The global pointer is cleared only when drop() reports that the logger is gone. A logger the
	// application still holds stays installed for later messages.
	if (Logger && Logger->drop())
		os::Printer::Logger = nullptr;
}

const char* CZovDeviceStub::getVersion() const
{
	return ZOV_VERSION;
}

bool CZovDeviceStub::checkVersion(const char* version)
{
	// A missing text counts as a mismatch rather than being read.
	if (version && std::strcmp(getVersion(), version) == 0)
		return true;

	core::stringc text("Warning: The library version of the Zov Engine (");
	text += getVersion();
	text += ") does not match the version the application was compiled with (";
	text += version ? version : "";
	text += "). This may cause problems.";
	os::Printer::log(text.c_str(), ELL_WARNING);
	return false;
}

// Needs FileSystem, VideoDriver, Operator and CursorControl to be set already, since their current
// values are passed on. Call it once: the pointers are overwritten without a drop.
void CZovDeviceStub::createGUIAndScene()
{
	CZovFactory* factory = CZovFactory::getInstance();
	GUIEnvironment = factory->createGUIEnvironment(FileSystem, VideoDriver, Operator);
	// The GUI environment must exist first because the scene manager receives it.
	SceneManager = factory->createSceneManager(VideoDriver, FileSystem, CursorControl, GUIEnvironment);
	// Repeated now because the GUI environment did not exist when the constructor stored the
	// receiver.
	setEventReceiver(UserReceiver);
}

void CZovDeviceStub::setEventReceiver(IEventReceiver* receiver)
{
	UserReceiver = receiver;
	if (auto* engineLogger = dynamic_cast<CLogger*>(Logger))
		engineLogger->setReceiver(receiver);
	if (GUIEnvironment)
		GUIEnvironment->setUserEventReceiver(receiver);
}

// Offers the event to the user receiver, then the GUI, then one scene manager, stopping at the
// first that returns true. False means nobody consumed it.
bool CZovDeviceStub::postEventFromUser(const SEvent& event)
{
	if (UserReceiver && UserReceiver->OnEvent(event))
		return true;
	if (GUIEnvironment && GUIEnvironment->postEventFromUser(event))
		return true;
	scene::ISceneManager* input = InputReceivingSceneManager ? InputReceivingSceneManager : SceneManager;
	return input && input->postEventFromUser(event);
}

// While one is set it gets the events in place of SceneManager; null restores the default.
void CZovDeviceStub::setInputReceivingSceneManager(scene::ISceneManager* sceneManager)
{
	replaceHeld(InputReceivingSceneManager, sceneManager);
}
} // namespace zov
