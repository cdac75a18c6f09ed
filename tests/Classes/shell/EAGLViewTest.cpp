/*
 * Runs the view on a headless OpenGL ES context and checks what reaches the game and what reaches
 * the screen. The fixture builds a new view for each test; tilt readings, touches, SDL events and
 * app delegate calls go in, and orientation, input devices, PNG screenshots and the game state
 * come out. A tilt is followed by drawView before the orientation is read. Much of the state lies
 * in singletons and globals such as Root, InputManager and g_isInterrupted, so tests that change
 * it put parts of it back.
 */
#include "EAGLView.h"
#include "Common/Accelerometer.h"
#include "Common/GameKeys.h"
#include "Common/Input/ExampleEventReceiver.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/Input/TouchPad.h"
#include "Common/ShellGlobals.h"
#include "GSPlaceholder.h"
#include "Game/CCurrentLevel.h"
#include "Game/Root.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "HeadlessGLSurface.h"
#include "QuillmothAppDelegate.h"
#include "ScopedTempDir.h"
#include "ScreenshotWriter.h"
#include "SdlInputRouter.h"
#include "TestBuiltLevel.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

#include <gtest/gtest.h>
#include <png.h>

#include <SDL2/SDL.h>

namespace
{
// A GL view on a headless context, as the executable makes it.
class ViewFixture : public ::testing::Test
{
protected:
	// A skip or a fatal failure here keeps the test body from running, so the tests use view and
	// driver without null checks.
	void SetUp() override
	{
		auto surface = shell::HeadlessGLSurface::create();
		if (!surface)
			GTEST_SKIP() << "no headless OpenGL ES 1.1 context";
		view = EAGLView::initWithSurface(std::move(surface));
		ASSERT_NE(view, nullptr);
		driver = view->device()->getVideoDriver();
	}

	// The input devices start-up makes once the game's data is there.
	void MakeInputDevices()
	{
		InputManager* input = InputManager::GetSingletonPtr();
		input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
		input->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0");
	}

	std::unique_ptr<EAGLView> view;
	zov::video::IVideoDriver* driver = nullptr;
};

// A red block at the logical top-left, 60 x 30, drawn as the game's 2D drawing is.
void DrawRedBlockAtTopLeft(zov::video::IVideoDriver& driver)
{
	driver.beginScene();
	driver.beginScene2D();
	driver.draw2DRectangle(zov::video::SColor(255, 255, 0, 0), zov::core::rect<zov::s32>(0, 0, 60, 30));
	driver.endScene2D();
	driver.endScene();
}

// Returns the pixels as tightly packed RGB rows, so pixel (x, y) starts at (y * width + x) * 3. On
// failure the result is empty and width and height keep the caller's values.
std::vector<std::uint8_t> ReadPng(const std::string& path, unsigned& width, unsigned& height)
{
	png_image image{};
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path.c_str()))
		return {};
	image.format = PNG_FORMAT_RGB;
	// The size macro depends on the format, so the format has to be set first.
	std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
	if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
		return {};
	width = image.width;
	height = image.height;
	return pixels;
}
} // namespace

TEST_F(ViewFixture, StartsInLandscapeRightAndRunsFrames)
{
	EXPECT_EQ(driver->getOrthoOrientation(), zov::video::EOO_270);
	EXPECT_EQ(driver->getOrientation3D(), zov::video::EOO_270);
	const unsigned before = TEST_GLOBAL_TICKCNT;
	for (int i = 0; i < 3; ++i)
		view->drawView();
	EXPECT_EQ(TEST_GLOBAL_TICKCNT, before + 3);
	EXPECT_EQ(Root::GetSingletonPtr()->GetDevice(), view->device());
	EXPECT_NE(Root::GetSingletonPtr()->GetApplication(), nullptr);
}

TEST_F(ViewFixture, AScreenshotShowsTheLogicalTopLeftAtItsTopLeft)
{
	for (auto orientation : {zov::video::EOO_270, zov::video::EOO_90})
	{
		Accelerometer::Shared()->OnReading(orientation == zov::video::EOO_270 ? -0.9 : 0.9, 0, 0);
		view->drawView();
		ASSERT_EQ(driver->getOrthoOrientation(), orientation);
		// Drawn after the view's own frame, which would otherwise clear the block.
		DrawRedBlockAtTopLeft(*driver);

		zov::test::ScopedTempDir dir;
		const std::string path = (dir.path() / "shot.png").string();
		ASSERT_TRUE(view->writeScreenshot(path));
		unsigned width = 0, height = 0;
		const std::vector<std::uint8_t> pixels = ReadPng(path, width, height);
		ASSERT_EQ(width, 480u);
		ASSERT_EQ(height, 320u);
		auto red = [&](unsigned x, unsigned y) { return pixels[(y * width + x) * 3]; };
		// The block spans x 0 to 59 and y 0 to 29, so the first two points lie inside it, the
		// third just right of it and the fourth below it. The last, near the far corner, would be
		// red if the picture were upside down.
		EXPECT_GT(red(5, 5), 200) << "orientation " << orientation;
		EXPECT_GT(red(55, 25), 200) << "orientation " << orientation;
		EXPECT_LT(red(70, 5), 50) << "orientation " << orientation;
		EXPECT_LT(red(5, 40), 50) << "orientation " << orientation;
		EXPECT_LT(red(470, 310), 50) << "orientation " << orientation;
	}
}

// A frame without its picture runs like any other but leaves the last picture
// as it was: a headless run draws only the frames it reads back.
TEST_F(ViewFixture, AFrameWithoutPictureRunsButLeavesTheLastPicture)
{
	view->drawView();
	DrawRedBlockAtTopLeft(*driver);

	zov::test::ScopedTempDir dir;
	const std::string path = (dir.path() / "shot.png").string();
	auto redAtTopLeft = [&]
	{
		// EXPECT rather than ASSERT, because ASSERT returns from the function without a value and
		// this lambda returns a bool.
		EXPECT_TRUE(view->writeScreenshot(path));
		unsigned width = 0, height = 0;
		const std::vector<std::uint8_t> pixels = ReadPng(path, width, height);
		return !pixels.empty() && pixels[(5 * width + 5) * 3] > 200;
	};
	const unsigned before = TEST_GLOBAL_TICKCNT;
	view->drawView(false);
	EXPECT_EQ(TEST_GLOBAL_TICKCNT, before + 1);
	EXPECT_TRUE(redAtTopLeft()) << "the frame without picture cleared it";
	view->drawView();
	EXPECT_FALSE(redAtTopLeft()) << "the next drawn frame clears it";
}

TEST_F(ViewFixture, TiltTurnsTheScreenOnlyBeyondAHalfAndWhileAllowed)
{
	const struct
	{
		double x;
		bool allowed;
		zov::video::E_ORTHO_ORIENTATION after;
	} steps[] = {
	    {0.5, true, zov::video::EOO_270}, {0.6, false, zov::video::EOO_270}, {0.6, true, zov::video::EOO_90},
	    {-0.5, true, zov::video::EOO_90}, {-0.6, true, zov::video::EOO_270}, {0.0, true, zov::video::EOO_270},
	};
	for (const auto& step : steps)
	{
		SetReorientationEnabled(step.allowed);
		Accelerometer::Shared()->OnReading(step.x, 0, 0);
		view->drawView();
		EXPECT_EQ(driver->getOrthoOrientation(), step.after) << step.x << (step.allowed ? "" : " (off)");
		EXPECT_EQ(driver->getOrientation3D(), step.after) << step.x;
		EXPECT_EQ(view->statusBarOrientation(), step.after == zov::video::EOO_90 ? 4 : 3);
	}
	// The switch is set by a free function, not through the view, so it is turned on again for
	// later tests.
	SetReorientationEnabled(true);
}

TEST_F(ViewFixture, TouchesReachTheTouchPadInLogicalCoordinates)
{
	MakeInputDevices();
	auto* touchPad = static_cast<TouchPad*>(Root::GetSingletonPtr()->GetTouchPad());
	// The last field is the touch's key in the pad's map. View point (10, 300) becomes (300, 320 -
	// 10) = (300, 310) in EOO_270.
	view->touchesBegan({{10, 300, 10, 300, 0.0, 1, 4}});
	ASSERT_EQ(touchPad->GetTouches().count(4), 1u);
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(4).x, 300);
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(4).y, 310);

	Accelerometer::Shared()->OnReading(0.9, 0, 0);
	view->drawView();
	// The same view point now gives (480 - 300, 10) = (180, 10), since EOO_90 turns the axes the
	// other way.
	view->touchesMoved({{10, 300, 10, 300, 0.0, 1, 4}});
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(4).x, 180);
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(4).y, 10);

	view->touchesCancelled({{10, 300, 10, 300, 0.0, 1, 4}});
	EXPECT_TRUE(touchPad->GetTouches().empty());
}

TEST_F(ViewFixture, WindowPointsBecomeViewPointsThatConvertBackToTheLogicalPoint)
{
	// Headless, the "window" is the logical screen itself.
	for (auto tilt : {-0.9, 0.9})
	{
		Accelerometer::Shared()->OnReading(tilt, 0, 0);
		view->drawView();
		const shell::CoordConverter coordinates = view->coordinates();
		// Whole numbers make the round trip exact; a fractional y could lose its fraction when the
		// view's x is cut to whole points.
		const shell::PointF logical = coordinates.viewToLogical(coordinates.toView(123, 45));
		EXPECT_FLOAT_EQ(logical.x, 123);
		EXPECT_FLOAT_EQ(logical.y, 45);
	}
}

TEST_F(ViewFixture, ResigningSlowsTheFramesAndReleasesHeldKeys)
{
	MakeInputDevices();
	auto* keyboard = static_cast<Keyboard*>(Root::GetSingletonPtr()->GetKeyBoard());
	auto* mouse = static_cast<Mouse*>(Root::GetSingletonPtr()->GetMouse());
	QuillmothAppDelegate delegate(view.get());
	delegate.applicationDidFinishLaunching();
	EXPECT_TRUE(view->isAnimating());
	EXPECT_DOUBLE_EQ(view->animationInterval(), 1.0 / 60.0);

	keyboard->PressKey(PAD_KEY_RIGHT);
	mouse->PressButton(0);
	view->drawView();
	ASSERT_TRUE(keyboard->IsKeyDown(GAME_KEY_RIGHT));

	delegate.applicationWillResignActive();
	EXPECT_TRUE(g_isInterrupted);
	EXPECT_DOUBLE_EQ(view->animationInterval(), 0.2);
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_FALSE(mouse->IsButtonDown(0));
	view->drawView();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_RIGHT)) << "the key was released, not only hidden";
	EXPECT_FALSE(g_pausedByInterruption) << "no level runs, so nothing is pushed";

	delegate.applicationDidBecomeActive();
	EXPECT_FALSE(g_isInterrupted);
	EXPECT_DOUBLE_EQ(view->animationInterval(), 1.0 / 60.0);
}

TEST_F(ViewFixture, BecomingActiveWithoutResigningChangesOnlyTheInterval)
{
	QuillmothAppDelegate delegate(view.get());
	// A value different from the active one, so the change to 1/60 can be seen.
	view->setAnimationInterval(0.5);
	testing::internal::CaptureStdout();
	delegate.applicationDidBecomeActive();
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Application did become active.\n");
	EXPECT_FALSE(g_isInterrupted);
	EXPECT_DOUBLE_EQ(view->animationInterval(), 1.0 / 60.0);
}

TEST_F(ViewFixture, SdlEventsPushedIntoTheShellReachTheGame)
{
	MakeInputDevices();
	ExampleEventReceiver receiver;
	// The receiver lives on this test's stack while the view belongs to the fixture and lives
	// longer, so the pointer is cleared at the end.
	view->device()->setEventReceiver(&receiver);
	shell::SdlInputRouter router(*view);
	ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();

	SDL_Event key{};
	key.type = SDL_KEYDOWN;
	key.key.state = SDL_PRESSED;
	key.key.keysym.sym = SDLK_RIGHT;
	SDL_Event click{};
	click.type = SDL_MOUSEBUTTONDOWN;
	click.button.button = SDL_BUTTON_LEFT;
	click.button.state = SDL_PRESSED;
	click.button.clicks = 1;
	click.button.x = 123;
	click.button.y = 45;
	ASSERT_EQ(SDL_PushEvent(&key), 1);
	ASSERT_EQ(SDL_PushEvent(&click), 1);
	int routed = 0;
	SDL_Event event;
	while (SDL_PollEvent(&event))
		routed += router.handle(event) ? 1 : 0;
	// Only events the router accepts are counted, so others that SDL may queue do not disturb the
	// sum.
	EXPECT_EQ(routed, 2);
	InputManager::GetSingletonPtr()->Update();

	auto* keyboard = static_cast<Keyboard*>(Root::GetSingletonPtr()->GetKeyBoard());
	auto* mouse = static_cast<Mouse*>(Root::GetSingletonPtr()->GetMouse());
	auto* touchPad = static_cast<TouchPad*>(Root::GetSingletonPtr()->GetTouchPad());
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_TRUE(mouse->IsButtonDown(0));
	EXPECT_EQ(mouse->GetCursorX(), 123);
	EXPECT_EQ(mouse->GetCursorY(), 45);
	ASSERT_EQ(touchPad->GetTouches().count(0), 1u) << "the left button is touch 0";
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(0).x, 123);
	EXPECT_FLOAT_EQ(touchPad->GetTouches().at(0).y, 45);

	view->device()->setEventReceiver(nullptr);
	SDL_Quit();
}

TEST_F(ViewFixture, ResigningOverARunningLevelPausesIt)
{
	MakeInputDevices();
	zov::test::ScopedTempDir dir;
	// The helpers below take no directory, so the test works inside a temporary one and leaves it
	// again before it is deleted.
	const std::filesystem::path oldDir = std::filesystem::current_path();
	std::filesystem::current_path(dir.path());
	qm_test::WriteTestLevelBanks();
	qm_test::WriteTestLevelFiles("testLevel", qm_test::DefaultTestLevel());
	{
		qm_test::TestLevelTable table({qm_test::LevelEntry("testLevel")});
		CCurrentLevel::m_nextLevelId = 0;
		// Set before the first state change, as it builds the states. Only the level is real;
		// other names get a placeholder that keeps the name, which is how the pause menu can be
		// recognised by its id.
		GSManager::SetStateCreator(
		    [](GameStateName name) -> GameState*
		    {
			    if (name == GS_LEVEL)
				    return new GSLevel();
			    return new GSPlaceholder(name);
		    });
		GSManager* states = GSManager::GetSingletonPtr();
		states->ChangeGameState(GS_LEVEL, nullptr, true);
		QuillmothAppDelegate delegate(view.get());
		delegate.applicationDidFinishLaunching();

		// Still loading: the level pauses itself when its play starts.
		delegate.applicationWillResignActive();
		EXPECT_EQ(states->GetCurrentState()->GetStateId(), GS_LEVEL);
		EXPECT_FALSE(g_pausedByInterruption);
		// The level gets up to 40 frames to load. The loop stops as soon as another state is on
		// top; a level that does not pause itself runs into the bound and fails the check below.
		for (int i = 0; i < 40 && states->GetCurrentState()->GetStateId() == GS_LEVEL; ++i)
		{
			states->Update();
			states->Draw();
		}
		EXPECT_EQ(states->GetCurrentState()->GetStateId(), GS_IGM_MENU);
		delegate.applicationDidBecomeActive();

		// Playing: losing focus pushes the pause menu at once.
		states->PopGameState();
		// Popping the menu uncovers the level that stayed below it, now past loading.
		ASSERT_EQ(states->GetCurrentState()->GetStateId(), GS_LEVEL);
		delegate.applicationWillResignActive();
		EXPECT_DOUBLE_EQ(view->animationInterval(), 0.2);
		EXPECT_EQ(states->GetCurrentState()->GetStateId(), GS_IGM_MENU);
		EXPECT_TRUE(g_pausedByInterruption);
		delegate.applicationDidBecomeActive();

		// Manager, creator and flag would outlive the test. A flag left true would break
		// ResigningSlowsTheFramesAndReleasesHeldKeys, which expects it false, if that ran later in
		// the same process.
		GSManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		g_pausedByInterruption = false;
	}
	std::filesystem::current_path(oldDir);
}
