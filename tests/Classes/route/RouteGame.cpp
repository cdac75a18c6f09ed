/*
 * Drives the game from inside the test process. The constructor brings up the clock, the view, the
 * delegate and the router in that order. Frame then compares the new input with what was held
 * before, sends the differences as SDL events, draws once and lets the watchers look. Frame uses
 * the view without a check, so Running has to answer true first. The clock, the random seed and
 * the resource error belong to the whole process, which is why the destructor resets them as well
 * as freeing its own objects.
 */
#include "RouteGame.h"

#include "AI/Hero/CWorm.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "EAGLView.h"
#include "FixedStepClock.h"
#include "Game/Application.h"
#include "GameState/DirectStart.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "HeadlessGLSurface.h"
#include "InputScript.h"
#include "InputScriptPlayer.h"
#include "LevelWatch.h"
#include "QuillmothAppDelegate.h"
#include "ScriptRecorder.h"
#include "SdlInputRouter.h"
#include "Utility/FontManager.h"
#include "os/Randomizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace route
{
RouteGame::RouteGame(const std::filesystem::path& gameDir, const std::string& level, int difficulty)
{
	// A measuring aid: plays at normal run at the named difficulty instead, so
	// one report gives every route's health on easy or hard.
	if (const char* measured = std::getenv("QM_ROUTE_DIFFICULTY"); measured && *measured && difficulty == 1)
		difficulty = std::clamp(std::atoi(measured), 0, 3);
	std::filesystem::create_directories(gameDir / "saves");
	SetSaveFolder((gameDir / "saves").string());
	SetAppPathFromExecutable((std::filesystem::absolute(gameDir) / "quillmoth").string().c_str());
	SDL_Init(SDL_INIT_EVENTS);
	shell::FixedStepClock::Install();
	if (!level.empty())
		DirectStart::Request(level, difficulty);
	m_view = EAGLView::initWithSurface(shell::HeadlessGLSurface::create());
	// Leaves the delegate and router null and m_started false; Running reports this case, and the
	// destructor allows for it.
	if (!m_view)
		return;
	// Fonts are loaded only if the view started up. A failure does not stop the constructor: it
	// shows later as Running answering false.
	m_started = m_view->startedUp() && FontManager::GetSingletonPtr()->LoadAllFonts();
	m_delegate = std::make_unique<QuillmothAppDelegate>(m_view.get());
	m_router = std::make_unique<shell::SdlInputRouter>(*m_view);
	m_delegate->applicationDidFinishLaunching();
	if (const char* report = std::getenv("QM_LEVEL_REPORT"); report && *report)
		m_watch = std::make_unique<LevelWatch>(gameDir / "data", report, difficulty);
}

RouteGame::~RouteGame()
{
	// The watch goes first, while the game it reads is still up. The resets are written out
	// because members would otherwise be destroyed after this body, so after SDL_Quit. The router
	// and delegate were built on the view and therefore go before it.
	m_watch.reset();
	if (m_delegate)
		m_delegate->applicationWillTerminate();
	m_router.reset();
	m_delegate.reset();
	m_view.reset();
	DirectStart::Clear();
	shell::FixedStepClock::Uninstall();
	SDL_Quit();
	// The next game draws the random numbers a new process draws, and starts
	// without this one's resource error.
	Math::SetSeed(0);
	zov::os::Randomizer::reset();
	ClearResourceError();
}

bool RouteGame::Running(std::string& why) const
{
	// The view is tested first, since without one m_started is false too and would give the vaguer
	// reason. On success `why` is left as it was, so a caller may test it for emptiness.
	if (!m_view)
		why = "no headless OpenGL ES 1.1 view";
	else if (IsResourceError() || !m_started)
		why = std::string("cannot go on: ") + ResourceErrorMessage();
	else
		return true;
	return false;
}

void RouteGame::Frame(const std::set<SDL_Keycode>& held, bool touch, int x, int y)
{
	// Recorded before m_frames is raised, so the first frame is written as frame 0.
	if (m_recorder)
		m_recorder->Frame(m_frames, held, touch, x, y);
	shell::FixedStepClock::Advance();
	const shell::PictureRect picture = m_view->surface()->picture(m_view->orientation());
	auto send = [&](shell::ScriptCommand::Kind kind, SDL_Keycode key)
	{
		shell::ScriptCommand command;
		command.kind = kind;
		command.key = key;
		// A release lands where its touch did.
		command.x = float(kind == shell::ScriptCommand::Kind::TouchDown ? x : m_touchX);
		command.y = float(kind == shell::ScriptCommand::Kind::TouchDown ? y : m_touchY);
		SDL_Event event;
		if (shell::InputScriptPlayer::ToEvent(command, picture, event))
			m_router->handle(event);
	};
	// Releases are sent before presses. Going from {Left} to {Right, Space} sends Left up, then
	// the two key downs; a key in both sets sends nothing.
	for (SDL_Keycode key : m_held)
		if (!held.count(key))
			send(shell::ScriptCommand::Kind::KeyUp, key);
	for (SDL_Keycode key : held)
		if (!m_held.count(key))
			send(shell::ScriptCommand::Kind::KeyDown, key);
	m_held = held;
	// Only a change of touch sends an event, so a new x or y while the finger stays down has no
	// effect.
	if (touch != m_touching)
		send(touch ? shell::ScriptCommand::Kind::TouchDown : shell::ScriptCommand::Kind::TouchUp,
		     SDLK_UNKNOWN);
	// Stored only when a touch begins, for its release to use: down at (100, 50), then a frame
	// with no touch and the default (240, 160), lifts at (100, 50).
	if (touch && !m_touching)
	{
		m_touchX = x;
		m_touchY = y;
	}
	m_touching = touch;
	m_view->drawView(m_pictures);
	m_lastPictured = m_pictures;
	++m_frames;
	// Both watchers run after the draw and the count, so FramesRun already includes the frame they
	// see.
	if (m_watch)
		m_watch->Frame(Level(), Hero());
	if (m_afterFrame)
		m_afterFrame();
}

void RouteGame::Note(const std::string& text)
{
	if (m_recorder)
		m_recorder->Note(text);
}

GSLevel* RouteGame::Level() const
{
	GameState* state = GSManager::GetSingletonPtr()->GetCurrentState();
	// The state id is what makes the static_cast valid; without that test another state would be
	// read as a level.
	return state && state->GetStateId() == GS_LEVEL ? static_cast<GSLevel*>(state) : nullptr;
}

CWorm* RouteGame::Hero() const
{
	GSLevel* level = Level();
	return level && level->GetMainPlayerCount() > 0 ? level->GetMainWorm(0) : nullptr;
}

bool RouteGame::WriteScreenshot(const std::string& path) const
{
	return m_view && m_lastPictured && m_view->writeScreenshot(path);
}

bool RouteGame::WriteEndScreenshot(const std::string& path)
{
	if (m_view && !m_lastPictured)
	{
		ScriptRecorder* recorder = std::exchange(m_recorder, nullptr);
		std::function<void()> watch = std::exchange(m_afterFrame, {});
		const bool pictures = std::exchange(m_pictures, true);
		// Handing back the stored keys and touch makes each comparison in Frame equal, so no input
		// event is sent. The frame still counts in m_frames.
		Frame(m_held, m_touching, m_touchX, m_touchY);
		m_pictures = pictures;
		m_afterFrame = std::move(watch);
		m_recorder = recorder;
	}
	return WriteScreenshot(path);
}

SDL_Keycode GameKey(const std::string& name)
{
	static const struct
	{
		const char* name;
		SDL_Keycode key;
	} kKeys[] = {{"Up", SDLK_UP},      {"Down", SDLK_DOWN}, {"Left", SDLK_LEFT}, {"Right", SDLK_RIGHT},
	             {"Jump", SDLK_SPACE}, {"Whip", SDLK_x},    {"Shoot", SDLK_c},   {"Pause", SDLK_ESCAPE}};
	// The match is exact, case included, and comes before SDL's own key names.
	for (const auto& k : kKeys)
		if (name == k.name)
			return k.key;
	return shell::KeycodeFromName(name);
}

std::set<SDL_Keycode> Hold(const std::string& name)
{
	return {GameKey(name)};
}
} // namespace route
