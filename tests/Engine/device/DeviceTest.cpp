/*
 * Exercises the device from creation to its last drop, using the null driver so that no window or
 * GL context is needed. Some tests replace the GUI and scene managers through an installed factory
 * and count the events that reach them; others read the log or swap the clock. The factory
 * instance, the logger, the time source and the process buffer heap are global state shared by all
 * devices. A test that changes them has to set them up before creating its device and put them
 * back afterwards, or later tests start from the wrong state.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <sys/utsname.h>

using namespace zov;

namespace
{
// Receivers that record what reached them and answer as told.
struct RecordingReceiver : IEventReceiver
{
	bool OnEvent(const SEvent&) override
	{
		++calls;
		return consume;
	}
	bool consume = false;
	int calls = 0;
};

// The real environment over no services, counting the events it is offered.
struct RecordingGUI : gui::CGUIEnvironment
{
	RecordingGUI() : CGUIEnvironment(nullptr, nullptr, nullptr) {}
	bool postEventFromUser(const SEvent&) override
	{
		++calls;
		return consume;
	}
	// Keeps the pointer instead of passing it to the base class, so a test can read which receiver
	// the device handed over.
	void setUserEventReceiver(IEventReceiver* r) override { receiver = r; }
	bool consume = false;
	int calls = 0;
	IEventReceiver* receiver = nullptr;
};

// The real manager over no services, counting the events it is offered.
struct RecordingScene : scene::CSceneManager
{
	RecordingScene() : CSceneManager(nullptr, nullptr, nullptr, nullptr, nullptr) {}
	bool postEventFromUser(const SEvent&) override
	{
		++calls;
		return consume;
	}
	bool consume = false;
	int calls = 0;
};

// Factory that gives the device recording GUI and scene managers.
struct RecordingFactory : CZovFactory
{
	scene::ISceneManager* createSceneManager(video::IVideoDriver*, io::IFileSystem*, gui::ICursorControl*,
	                                         gui::IGUIEnvironment*) override
	{
		return new RecordingScene();
	}
	gui::IGUIEnvironment* createGUIEnvironment(io::IFileSystem*, video::IVideoDriver*, IOSOperator*) override
	{
		return new RecordingGUI();
	}
};

// Common starting point for the tests. ExpectedVersion keeps its default, which matches the
// library, so no version warning appears unless a test changes it. The cursor tests rely on the
// 320 by 480 size for their expected numbers.
SZovCreationParameters nullParams()
{
	SZovCreationParameters p;
	p.DriverKind = video::EDK_NULL;
	p.WindowSize = core::dimension2d<s32>(320, 480);
	return p;
}

SEvent keyEvent()
{
	// The recorders never look past the call itself, so zeros do for the remaining fields.
	SEvent e{};
	e.EventType = EET_KEY_INPUT_EVENT;
	return e;
}
} // namespace

TEST(Device, NullDriverKindGivesAWorkingDevice)
{
	ZovDevice* device = createDeviceEx(nullParams());
	ASSERT_NE(device, nullptr);

	video::IVideoDriver* driver = device->getVideoDriver();
	ASSERT_NE(driver, nullptr);
	EXPECT_EQ(driver->getDriverType(), video::EDK_NULL);
	EXPECT_EQ(driver->getScreenSize(), core::dimension2d<s32>(320, 480));
	EXPECT_NE(device->getGUIEnvironment(), nullptr);
	EXPECT_NE(device->getSceneManager(), nullptr);
	EXPECT_NE(device->getFileSystem(), nullptr);
	EXPECT_NE(device->getTimer(), nullptr);
	EXPECT_NE(device->getCursorControl(), nullptr);
	// No logger is installed in this test. With one installed before creation, the device returns
	// that one.
	EXPECT_EQ(device->getLogger(), nullptr);
	EXPECT_EQ(device->getVideoModeList(), nullptr);
	EXPECT_EQ(device->getColorFormat(), video::ECF_R5G6B5);
	EXPECT_STREQ(device->getVersion(), "1.4.2");
	EXPECT_TRUE(device->isWindowActive());
	EXPECT_TRUE(device->isWindowFocused());
	EXPECT_FALSE(device->isWindowMinimized());
	EXPECT_FALSE(device->isFullscreen());

	// The OS operator carries the kernel's version text.
	utsname info{};
	ASSERT_EQ(uname(&info), 0);
	// The expected text comes from the running system, since the kernel version differs between
	// machines.
	const core::stringw expected(info.version);
	EXPECT_TRUE(device->getOSOperator()->getOperationSystemVersion() == expected);

	auto* handheld = dynamic_cast<CZovDeviceIPhoneOS*>(device);
	ASSERT_NE(handheld, nullptr);
	EXPECT_TRUE(handheld->present(nullptr));
	// nullParams() never sets this field, so it shows the default of the creation parameters.
	EXPECT_STREQ(handheld->getCreationParameters().ExpectedVersion, "1.4.2");
	device->drop();
}

TEST(Device, UnavailableDriverKindsGiveNoDevice)
{
	struct Case
	{
		// A plain integer, so that values outside the driver enumeration can be tried as well.
		u32 kind;
		const char* message;
	};
	const Case cases[] = {
	    {16, "This driver is not available in OSX. Try OpenGL or Software renderer."},
	    {24, "This driver is not available in OSX. Try OpenGL or Software renderer."},
	    {3, "Unable to create video driver of unknown type."},
	    {1000, "Unable to create video driver of unknown type."},
	};
	for (const Case& c : cases)
	{
		// A fresh logger per case keeps the error count from adding up over the kinds.
		test::RecordingLogger logger;
		SZovCreationParameters p = nullParams();
		p.DriverKind = c.kind;
		EXPECT_EQ(createDeviceEx(p), nullptr) << c.kind;
		EXPECT_TRUE(logger.contains(c.message, ELL_ERROR)) << c.kind;
		// One failure gives one message: the caller must not see a second, more general error
		// after it.
		EXPECT_EQ(logger.count(ELL_ERROR), 1u) << c.kind;
	}
}

// The GL driver needs a current context (GLDriverTest covers the one with a context).
TEST(Device, GLKindWithoutAGLContextGivesNoDevice)
{
	// Relies on no GL context being current on this thread when the test runs.
	test::RecordingLogger logger;
	SZovCreationParameters p = nullParams();
	p.DriverKind = video::EDK_OGLES1;
	EXPECT_EQ(createDeviceEx(p), nullptr);
	EXPECT_TRUE(logger.contains("No current OpenGL ES context", ELL_ERROR));
}

TEST(Device, LogsItsVersionAndWarnsOnAMismatch)
{
	// Declared before the devices, so it is destroyed after they have let go of it.
	test::RecordingLogger logger;
	{
		ZovDevice* device = createDeviceEx(nullParams());
		ASSERT_NE(device, nullptr);
		EXPECT_EQ(device->getLogger(), &logger);
		device->drop();
	}
	EXPECT_TRUE(logger.contains("Zov Engine version 1.4.2", ELL_INFORMATION));
	// The default expected version equals the library's, so creation stays free of warnings.
	EXPECT_EQ(logger.count(ELL_WARNING), 0u);

	SZovCreationParameters p = nullParams();
	p.ExpectedVersion = "1.3";
	ZovDevice* device = createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	// A mismatch only warns: the device is still built, driver included.
	EXPECT_NE(device->getVideoDriver(), nullptr);
	EXPECT_TRUE(logger.contains("Warning: The library version of the Zov Engine (1.4.2) does not match the "
	                            "version the application was compiled with (1.3). This may cause problems.",
	                            ELL_WARNING));
	device->drop();

	// The logger outlives the devices that held it.
	EXPECT_EQ(os::Printer::Logger, &logger);
	// Back to a single reference, which shows that both devices released the one they took.
	EXPECT_EQ(logger.getReferenceCount(), 1);
}

TEST(Device, MissingExpectedVersionCountsAsAMismatch)
{
	test::RecordingLogger logger;
	SZovCreationParameters p = nullParams();
	// Null has to be handled before any string comparison. It leads to one warning, and the device
	// is still created.
	p.ExpectedVersion = nullptr;
	ZovDevice* device = createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	EXPECT_EQ(logger.count(ELL_WARNING), 1u);
	device->drop();
}

TEST(Device, EventsPassTheReceiverChainUntilOneConsumesThem)
{
	RecordingFactory factory;
	// Must be installed before createDeviceEx(), because the device gets its managers from the
	// factory. The static_casts below are valid only because of that.
	CZovFactory::s_instance = &factory;

	struct Case
	{
		bool userConsumes, guiConsumes, useInputScene;
		int userCalls, guiCalls, sceneCalls, inputSceneCalls;
		bool consumed;
	};
	// In the fourth case, for example, the user receiver and the GUI both decline, so the event
	// goes to the input scene manager, and the device's own scene manager is not asked. As nobody
	// consumes it, the result is false.
	const Case cases[] = {
	    {true, true, false, 1, 0, 0, 0, true},    {false, true, false, 1, 1, 0, 0, true},
	    {false, false, false, 1, 1, 1, 0, false}, {false, false, true, 1, 1, 0, 1, false},
	    {true, false, true, 1, 0, 0, 0, true},
	};
	for (const Case& c : cases)
	{
		RecordingReceiver user;
		user.consume = c.userConsumes;
		SZovCreationParameters p = nullParams();
		p.EventReceiver = &user;
		ZovDevice* device = createDeviceEx(p);
		ASSERT_NE(device, nullptr);

		auto* gui = static_cast<RecordingGUI*>(device->getGUIEnvironment());
		auto* scene = static_cast<RecordingScene*>(device->getSceneManager());
		// The receiver given at creation is also handed to the GUI environment.
		EXPECT_EQ(gui->receiver, &user);
		gui->consume = c.guiConsumes;
		// Created even for cases that don't use it, so that its count can be checked to stay 0.
		RecordingScene* input = new RecordingScene();
		if (c.useInputScene)
			device->setInputReceivingSceneManager(input);

		EXPECT_EQ(device->postEventFromUser(keyEvent()), c.consumed);
		EXPECT_EQ(user.calls, c.userCalls);
		EXPECT_EQ(gui->calls, c.guiCalls);
		EXPECT_EQ(scene->calls, c.sceneCalls);
		EXPECT_EQ(input->calls, c.inputSceneCalls);

		// Gives up the test's own reference. Where the manager was set on the device, the device
		// still holds another one until it is dropped.
		input->drop();
		device->drop();
	}
	// The factory is a local object, so the global pointer must be cleared before it goes out of
	// scope.
	CZovFactory::s_instance = nullptr;
}

TEST(Device, EventsWithoutUserReceiverStartAtTheGUI)
{
	RecordingFactory factory;
	CZovFactory::s_instance = &factory;
	ZovDevice* device = createDeviceEx(nullParams());
	ASSERT_NE(device, nullptr);
	auto* gui = static_cast<RecordingGUI*>(device->getGUIEnvironment());
	auto* scene = static_cast<RecordingScene*>(device->getSceneManager());
	// The last link of the chain consumes the event here, so the call returns true although the
	// GUI declined it first.
	scene->consume = true;
	EXPECT_TRUE(device->postEventFromUser(keyEvent()));
	EXPECT_EQ(gui->calls, 1);
	EXPECT_EQ(scene->calls, 1);

	// A receiver set later reaches the GUI too.
	RecordingReceiver user;
	device->setEventReceiver(&user);
	EXPECT_EQ(device->getEventReceiver(), &user);
	EXPECT_EQ(gui->receiver, &user);
	device->drop();
	CZovFactory::s_instance = nullptr;
}

TEST(Device, InputReceivingSceneManagerHoldsOneReference)
{
	ZovDevice* device = createDeviceEx(nullParams());
	ASSERT_NE(device, nullptr);
	scene::ISceneManager* manager = new scene::CSceneManager(nullptr, nullptr, nullptr, nullptr, nullptr);
	device->setInputReceivingSceneManager(manager);
	device->setInputReceivingSceneManager(manager);
	// One reference from new and one from the device. Setting the same manager twice must not add
	// a third.
	EXPECT_EQ(manager->getReferenceCount(), 2);

	// Setting it again while the device holds the only reference keeps it alive.
	manager->drop();
	// The count is 1 here, so releasing the old manager before taking the new one would destroy
	// the object that is being set.
	device->setInputReceivingSceneManager(manager);
	EXPECT_EQ(manager->getReferenceCount(), 1);
	// Releases the last reference, so manager must not be used after this line.
	device->setInputReceivingSceneManager(nullptr);
	device->drop();
}

TEST(Device, FirstDeviceSizesTheHeapAndTheLastFreesIt)
{
	// Blocks served by the heap are listed by the dump; fallbacks are not.
	auto servedByHeap = [](int bytes)
	{
		void* block = allocProcessBuffer(bytes);
		// The dump returns how many heap blocks are in use. Comparing with 1 works only while the
		// probed block is the sole one, so the helper must not be called with another block
		// outstanding.
		const bool fromHeap = dumpProcessBufferAllocations(nullptr, ELL_ERROR) == 1;
		releaseProcessBuffer(block);
		return fromHeap;
	};

	// Without a device there is no heap yet, so even 16 bytes come from the fallback. An earlier
	// test that left a heap behind would break this.
	EXPECT_FALSE(servedByHeap(16));
	ZovDevice* first = createDeviceEx(nullParams());
	EXPECT_TRUE(servedByHeap(0x8000));
	// The heap made by the first device has room for 32768 bytes but not for 65536.
	EXPECT_FALSE(servedByHeap(0x10000));

	// The application enlarges the heap; a second device must not shrink it.
	ASSERT_EQ(setProcessBufferHeapSize(0x40000), 0);
	ZovDevice* second = createDeviceEx(nullParams());
	// 0x20000 is twice the size that did not fit before, so being served shows that the 0x40000
	// heap is still there.
	EXPECT_TRUE(servedByHeap(0x20000));

	first->drop();
	// One device is left, so the heap has to stay; it goes only with the second drop.
	EXPECT_TRUE(servedByHeap(0x20000));
	second->drop();
	EXPECT_FALSE(servedByHeap(16));
}

TEST(Device, LastDeviceReportsBlocksStillInUse)
{
	test::RecordingLogger logger;
	ZovDevice* device = createDeviceEx(nullParams());
	// Deliberately kept across the drop, so that the last device finds the heap still in use.
	void* block = allocProcessBuffer(16);
	device->drop();

	EXPECT_TRUE(logger.contains("Failed to free process buffer heap due to the following allocated blocks:",
	                            ELL_ERROR));
	char line[64];
	// Rebuilds the expected report line: the address in hex, padded with zeros to at least eight
	// digits, then the size right-aligned in eight columns, so 16 has six spaces of padding before
	// it.
	std::snprintf(line, sizeof(line), "0x%08" PRIxPTR ": %8d", reinterpret_cast<std::uintptr_t>(block), 16);
	EXPECT_TRUE(logger.contains(line, ELL_ERROR));

	// The heap was kept: the block goes back to it and a later sizing succeeds.
	releaseProcessBuffer(block);
	// 0 means success. The block has to be released first, since a heap with blocks in use can't
	// be freed.
	EXPECT_EQ(setProcessBufferHeapSize(0), 0);
}

namespace
{
// Time as the engine sees it while fakeClock is installed. It moves only when a test adds to it,
// which makes exact comparisons possible.
u32 fakeNow = 5000;
u32 fakeClock()
{
	return fakeNow;
}
} // namespace

TEST(HandheldDevice, RunTicksTheClockAndAnswersTheRunningFlag)
{
	// Installed before the device exists, so that start is already read from the fake clock.
	os::Timer::setRealTimeSource(&fakeClock);
	ZovDevice* device = createDeviceEx(nullParams());
	ITimer* timer = device->getTimer();
	const u32 start = timer->getTime();

	fakeNow += 40;
	// The timer's value advances when run() ticks it, so run() has to come between changing the
	// clock and reading the time.
	EXPECT_TRUE(device->run());
	EXPECT_EQ(timer->getTime(), start + 40);

	device->closeDevice();
	fakeNow += 60;
	EXPECT_FALSE(device->run());
	// run() ticks the clock even when it answers false: 40 + 60 = 100 since start.
	EXPECT_EQ(timer->getTime(), start + 100);
	// Closing only ends the run loop. The driver stays available until the device is dropped.
	EXPECT_NE(device->getVideoDriver(), nullptr);
	device->drop();
	// Takes the fake clock out again. The sleep test that follows needs time that really passes.
	os::Timer::setRealTimeSource(nullptr);
}

TEST(HandheldDevice, SleepWithPausedTimerKeepsVirtualTime)
{
	ZovDevice* device = createDeviceEx(nullParams());
	ITimer* timer = device->getTimer();

	// Ticks once so that the reading below is up to date and doesn't count time spent before the
	// sleep.
	device->run();
	u32 before = timer->getTime();
	device->sleep(60, true);
	EXPECT_FALSE(timer->isStopped());
	device->run();
	// The 60 ms sleep must not show up in virtual time. The limit of 30 leaves slack for the real
	// time that the calls themselves take.
	EXPECT_LT(timer->getTime() - before, 30u);

	device->run();
	before = timer->getTime();
	device->sleep(60, false);
	device->run();
	EXPECT_GE(timer->getTime() - before, 60u);

	// A zero-length paused sleep stops and restarts the timer.
	device->sleep(0, true);
	EXPECT_FALSE(timer->isStopped());

	// A timer stopped by the caller stays stopped.
	timer->stop();
	device->sleep(0, true);
	// sleep() restarts only a timer that it stopped itself, so the caller's own pause survives.
	EXPECT_TRUE(timer->isStopped());
	timer->start();
	device->drop();
}

TEST(HandheldDevice, CursorControlRecordsPositions)
{
	ZovDevice* device = createDeviceEx(nullParams());
	gui::ICursorControl* cursor = device->getCursorControl();

	EXPECT_TRUE(cursor->isVisible());
	cursor->setVisible(false);
	EXPECT_FALSE(cursor->isVisible());

	cursor->setPosition(0.5f, 0.5f);
	// Relative positions scale with the window: 0.5 * 320 = 160 and 0.5 * 480 = 240.
	EXPECT_EQ(cursor->getPosition(), core::position2d<s32>(160, 240));
	cursor->setPosition(core::position2d<f32>(0.999f, -0.999f));
	// 319.68 becomes 319 and -479.52 becomes -479: the fraction is cut toward zero, and a position
	// outside the window is not clamped.
	EXPECT_EQ(cursor->getPosition(), core::position2d<s32>(319, -479));
	cursor->setPosition(core::position2d<s32>(32, 48));
	EXPECT_EQ(cursor->getPosition(), core::position2d<s32>(32, 48));
	EXPECT_FLOAT_EQ(cursor->getRelativePosition().X, 0.1f);
	EXPECT_FLOAT_EQ(cursor->getRelativePosition().Y, 0.1f);

	// A rectangle of width 5 and height 0 becomes 6 by 1.
	core::rect<s32> reference(10, 10, 15, 10);
	cursor->setReferenceRect(&reference);
	cursor->setPosition(3, 2);
	// 3 / 6 = 0.5 and 2 / 1 = 2, so a relative position can exceed 1. Height 0 would otherwise be
	// a division by zero.
	EXPECT_FLOAT_EQ(cursor->getRelativePosition().X, 0.5f);
	EXPECT_FLOAT_EQ(cursor->getRelativePosition().Y, 2.0f);

	cursor->setReferenceRect(nullptr);
	// Without a reference rectangle the window width is the divisor again, while the cursor stays
	// at 3.
	EXPECT_FLOAT_EQ(cursor->getRelativePosition().X, 3.f / 320.f);
	device->drop();
}

TEST(HandheldDevice, ZeroWindowSizeGivesZeroRelativePosition)
{
	SZovCreationParameters p = nullParams();
	p.WindowSize = core::dimension2d<s32>(0, 0);
	ZovDevice* device = createDeviceEx(p);
	gui::ICursorControl* cursor = device->getCursorControl();
	cursor->setPosition(7, 9);
	// With no size to divide by, the answer is 0 rather than infinity.
	EXPECT_EQ(cursor->getRelativePosition(), core::position2d<f32>(0.f, 0.f));
	device->drop();
}

TEST(Factory, DefaultInstanceIsBuiltOnceAndAnInstalledOneWins)
{
	CZovFactory* first = CZovFactory::getInstance();
	EXPECT_EQ(CZovFactory::getInstance(), first);

	RecordingFactory mine;
	CZovFactory::s_instance = &mine;
	EXPECT_EQ(CZovFactory::getInstance(), &mine);
	CZovFactory::s_instance = nullptr;
	// Installing another factory hides the default one but doesn't destroy it, so the same object
	// comes back.
	EXPECT_EQ(CZovFactory::getInstance(), first);

	io::IFileSystem* fs = first->createFileSystem();
	ASSERT_NE(fs, nullptr);
	// The caller owns the one reference and has to drop it.
	EXPECT_EQ(fs->getReferenceCount(), 1);
	fs->drop();
}

TEST(Device, InstalledEngineLoggerSendsMessagesToTheUserReceiver)
{
	struct LogReceiver : IEventReceiver
	{
		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_LOG_TEXT_EVENT)
				texts.push_back(event.LogEvent.Text);
			return true;
		}
		std::vector<std::string> texts;
	} receiver;

	CLogger* logger = new CLogger();
	// Has to be installed before the device is created, because the version message is sent during
	// creation and is the first text expected below.
	os::Printer::Logger = logger;
	SZovCreationParameters params = nullParams();
	params.EventReceiver = &receiver;
	ZovDevice* device = createDeviceEx(params);
	ASSERT_NE(device, nullptr);
	EXPECT_EQ(device->getLogger(), logger);
	ASSERT_FALSE(receiver.texts.empty());
	EXPECT_EQ(receiver.texts.front(), "Zov Engine version 1.4.2");

	logger->setLogLevel(ELL_WARNING);
	receiver.texts.clear();
	os::Printer::log("dropped", ELL_INFORMATION);
	os::Printer::log("kept", "hint", ELL_ERROR);
	// Information ranks below the warning level and is filtered out, while the error passes. The
	// text and its hint arrive joined by a colon and a space.
	ASSERT_EQ(receiver.texts.size(), 1u);
	EXPECT_EQ(receiver.texts[0], "kept: hint");

	logger->drop(); // the device holds the other reference
	device->drop();
	// The device's drop released the last reference, so the global pointer must have been cleared
	// and not left pointing at a deleted logger.
	EXPECT_EQ(os::Printer::Logger, nullptr);
}
