#include "ShellApplication.h"

#include "Common/Accelerometer.h"
#include "Common/SaveFolder.h"
#include "Common/ShellGlobals.h"
#include "EAGLView.h"
#include "FixedStepClock.h"
#include "Game/Application.h"
#include "Game/DataFolderCheck.h"
#include "GameState/DirectStart.h"
#include "GameState/Editor/EditorSwitch.h"
#include "HeadlessGLSurface.h"
#include "InputScriptPlayer.h"
#include "QuillmothAppDelegate.h"
#include "SdlGLSurface.h"
#include "SdlInputRouter.h"
#include "Utility/FontManager.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace shell
{
namespace
{
// A termination request (SIGTERM, SIGINT) ends the run loop like closing the window.
volatile std::sig_atomic_t s_quitRequested = 0;

void RequestQuit(int)
{
	s_quitRequested = 1;
}

void AllowScreenBlanking(bool allow)
{
	if (allow)
		SDL_EnableScreenSaver();
	else
		SDL_DisableScreenSaver();
}

// The machine's accelerometer, when it has one; readings are handed on at
// the interval the game asked for, in the handheld's g units and axes.
class AccelerometerFeed
{
public:
	AccelerometerFeed()
	{
		for (int i = 0; i < SDL_NumSensors(); ++i)
			if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
			{
				m_sensor = SDL_SensorOpen(i);
				break;
			}
	}
	~AccelerometerFeed()
	{
		if (m_sensor)
			SDL_SensorClose(m_sensor);
	}
	AccelerometerFeed(const AccelerometerFeed&) = delete;
	AccelerometerFeed& operator=(const AccelerometerFeed&) = delete;

	void onUpdate(const SDL_SensorEvent& event)
	{
		if (!m_sensor || event.which != SDL_SensorGetInstanceID(m_sensor))
			return;
		Accelerometer* accelerometer = Accelerometer::Shared();
		const Uint32 now = SDL_GetTicks();
		if (m_delivered && now - m_lastTicks < accelerometer->GetUpdateInterval() * 1000.0)
			return;
		m_delivered = true;
		m_lastTicks = now;
		// SDL reports the reaction to gravity in m/s^2; the handheld reported gravity itself in g.
		const double scale = -1.0 / SDL_STANDARD_GRAVITY;
		accelerometer->OnReading(event.data[0] * scale, event.data[1] * scale, event.data[2] * scale);
	}

private:
	SDL_Sensor* m_sensor = nullptr;
	Uint32 m_lastTicks = 0;
	bool m_delivered = false;
};

constexpr const char* kNoDisplay = "no display: set DISPLAY or run with --headless";

bool IsRealDisplay(const char* videoDriver)
{
	return videoDriver && std::strcmp(videoDriver, "offscreen") != 0 &&
	       std::strcmp(videoDriver, "dummy") != 0;
}

struct LifeCycle
{
	QuillmothAppDelegate& delegate;
	SdlInputRouter* router;
	bool active = true;

	void resign()
	{
		if (!active)
			return;
		active = false;
		if (router)
			router->cancelTouches();
		delegate.applicationWillResignActive();
	}
	void become()
	{
		if (active)
			return;
		active = true;
		delegate.applicationDidBecomeActive();
	}
};
} // namespace

int RunApplication(const ShellOptions& options, std::vector<ScriptCommand> script)
{
	// Touches come as finger events and the mouse as the mouse: no copies either way.
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	// OpenGL ES 1.1 on X11 comes through EGL.
	SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
	SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
	if (SDL_Init(options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
	{
		if (options.headless)
			std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
		else
			std::fprintf(stderr, "%s (SDL: %s)\n", kNoDisplay, SDL_GetError());
		return 1;
	}
	// SDL's stand-ins for a display show nothing: a window nobody sees would run until killed.
	if (!options.headless && !IsRealDisplay(SDL_GetCurrentVideoDriver()))
	{
		std::fprintf(stderr, "%s\n", kNoDisplay);
		SDL_Quit();
		return 1;
	}
	SDL_InitSubSystem(SDL_INIT_SENSOR);
	s_quitRequested = 0;
	std::signal(SIGTERM, RequestQuit);
	std::signal(SIGINT, RequestQuit);

	std::string noFolder;
	const std::string saveFolder = EnsureSaveFolder(&noFolder);
	if (saveFolder.empty())
		std::fprintf(stderr, "%s; options and progress are kept only until the game closes\n",
		             noFolder.c_str());
	SetSaveFolder(saveFolder);
	if (options.fixedStep)
		FixedStepClock::Install();
	if (!options.level.empty())
		DirectStart::Request(options.level, options.difficulty);
	EditorSwitch::SetEnabled(options.editor);

	std::unique_ptr<GLSurface> surface;
	if (options.headless)
		surface = HeadlessGLSurface::create();
	else
		surface = SdlGLSurface::create(options.scale);
	std::unique_ptr<EAGLView> view = surface ? EAGLView::initWithSurface(std::move(surface)) : nullptr;
	if (!view)
	{
		FixedStepClock::Uninstall();
		SDL_Quit();
		return 1;
	}
	// A failed start-up ends the run with the reason it noted; so does a data
	// folder short of what its build produced, or a font bank that cannot be
	// read (the game cannot show its texts without).
	if (!view->startedUp() || !DataFolderCheck::Run() || !FontManager::GetSingletonPtr()->LoadAllFonts())
		SetResourceError();
	SetIdleTimerHook(options.headless ? nullptr : &AllowScreenBlanking);
	// A resource error ends the run: its one line, a message box over a window, status 1.
	bool failureShown = false;
	auto resourceErrorEnds = [&]
	{
		if (!IsResourceError())
			return false;
		if (!failureShown)
		{
			std::fprintf(stderr, "cannot go on: %s\n", ResourceErrorMessage());
			view->surface()->showError(ResourceErrorMessage());
			failureShown = true;
		}
		return true;
	};

	int status = 0;
	{
		QuillmothAppDelegate delegate(view.get());
		// Headless runs route input too: an input script drives them.
		auto router = std::make_unique<SdlInputRouter>(*view);
		InputScriptPlayer player(std::move(script));
		AccelerometerFeed accelerometer;
		LifeCycle life{delegate, router.get()};
		delegate.applicationDidFinishLaunching();

		// A headless frame gets its picture only when something reads it back:
		// the script's screenshot before the next frame, or the screenshot at
		// the end, which may come on any frame (the game can quit by itself).
		auto pictureRead = [&](int frame)
		{
			return !options.headless || !options.screenshot.empty() ||
			       player.pending(frame, ScriptCommand::Kind::Screenshot);
		};

		int framesDrawn = 0;
		Uint64 nextFrame = SDL_GetTicks64();
		bool running = true;
		while (running)
		{
			SDL_Event event;
			while (SDL_PollEvent(&event))
			{
				switch (event.type)
				{
				case SDL_QUIT:
					running = false;
					break;
				case SDL_WINDOWEVENT:
					switch (event.window.event)
					{
					case SDL_WINDOWEVENT_FOCUS_LOST:
					case SDL_WINDOWEVENT_MINIMIZED:
						life.resign();
						break;
					case SDL_WINDOWEVENT_FOCUS_GAINED:
					case SDL_WINDOWEVENT_RESTORED:
						life.become();
						break;
					default:
						break;
					}
					break;
				case SDL_SENSORUPDATE:
					accelerometer.onUpdate(event.sensor);
					break;
				default:
					if (router)
						router->handle(event);
					break;
				}
			}
			if (s_quitRequested || resourceErrorEnds())
				running = false;
			if (!running || (options.frames >= 0 && framesDrawn >= options.frames))
				break;
			const Uint64 now = SDL_GetTicks64();
			// Headless runs keep the real frame pace too: the game's timers
			// (logo, fades, menus) run on the wall clock, unless the fixed
			// step gives them 16 ms a frame and frames follow at once.
			if (options.fixedStep || now >= nextFrame)
			{
				if (options.fixedStep)
					FixedStepClock::Advance();
				for (const ScriptCommand& command : player.due(framesDrawn))
				{
					SDL_Event synthetic;
					if (InputScriptPlayer::ToEvent(command, view->surface()->picture(view->orientation()),
					                               synthetic))
						router->handle(synthetic);
					else if (command.kind == ScriptCommand::Kind::Screenshot &&
					         !view->writeScreenshot(command.file))
					{
						std::fprintf(stderr, "the screenshot %s could not be written\n",
						             command.file.c_str());
						status = 1;
					}
					else if (command.kind == ScriptCommand::Kind::Quit)
						running = false;
				}
				if (!running)
					break;
				if (view->isAnimating())
				{
					view->drawView(pictureRead(framesDrawn + 1));
					// Tells whoever started the game (and the shut-down test) it runs.
					if (++framesDrawn == 1)
					{
						std::printf("first frame drawn\n");
						std::fflush(stdout);
					}
				}
				const Uint64 interval = static_cast<Uint64>(view->animationInterval() * 1000.0 + 0.5);
				nextFrame = (nextFrame + interval > now) ? nextFrame + interval : now + interval;
				continue;
			}
			SDL_WaitEventTimeout(nullptr, static_cast<int>(nextFrame - now));
		}

		if (!options.screenshot.empty() && !view->writeScreenshot(options.screenshot))
		{
			std::fprintf(stderr, "the screenshot %s could not be written\n", options.screenshot.c_str());
			status = 1;
		}
		delegate.applicationWillTerminate();
		if (resourceErrorEnds())
			status = 1;
	}
	SetIdleTimerHook(nullptr);
	view.reset();
	FixedStepClock::Uninstall();
	SDL_Quit();
	return status;
}
} // namespace shell
