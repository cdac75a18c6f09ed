/*
 * Starts, runs and stops the game's services around the installed stage. StartUp brings up files,
 * drawing, sound, language, input and Lua before it begins the stage, and gives up at the first
 * required step that fails. Each frame then goes through Update, where a game task can hold back
 * the stage, and Render, which draws the stage, the tasks and the fade. A resource error is a
 * process-wide flag that both check, so setting it anywhere ends the run from the next Update.
 * ShutDown releases the stage before the services it may still use.
 */
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/CGameTasks.h"
#include "Game/CLevelTable.h"
#include "Game/IGameStage.h"

#include "3D/Graphics.h"
#include "3D/TextureCache.h"
#include "3D/VKMaterialRenderers.h"
#include "3D/VKTextSceneNode.h"
#include "Game/Save/CSaveState.h"

#include "Common/DeviceLanguage.h"
#include "Common/FadeInOut.h"
#include "Common/Input/ExampleEventReceiver.h"
#include "Common/Input/InputDevice.h"
#include "Common/Input/InputManager.h"
#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/ResourceFailure.h"
#include "Common/UniqueTimer.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "Sound/CSoundManager.h"
#include "Utility/BinaryPackageManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"
#include "ZovDevice.h"
#include "io/IFileList.h"
#include "io/IFileSystem.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNodeFactory.h"
#include "video/CNullDriver.h"
#include "video/IVideoDriver.h"
#include "video/SMaterial.h"

#include <cstring>
#include <string>

extern char appPath[1024];

namespace
{
bool g_resourceError = false;
std::string g_resourceErrorMessage;
} // namespace

// While this is set, Update runs one frame each time gStepForward is set to true and otherwise
// returns at once.
bool gSingleStepEnabled = false;
bool gStepForward = true;
bool g_bShowFPS = false;
float gFps = 0.f;
bool gSysLangNotSupport = false;

bool IsResourceError()
{
	return g_resourceError;
}

void SetResourceError()
{
	// Later errors are often consequences of the first, so the first message is kept until
	// ClearResourceError.
	if (g_resourceError)
		return;
	g_resourceError = true;
	g_resourceErrorMessage = ResourceFailure::Line();
	if (g_resourceErrorMessage.empty())
		g_resourceErrorMessage = "a game resource could not be loaded";
}

void SetResourceError(const char* file, const char* reason)
{
	// Noted before the flag is set, because SetResourceError builds its message from the failure
	// noted last.
	ResourceFailure::Note(file ? file : "", reason ? reason : "");
	SetResourceError();
}

const char* ResourceErrorMessage()
{
	return g_resourceErrorMessage.c_str();
}

void ClearResourceError()
{
	g_resourceError = false;
	g_resourceErrorMessage.clear();
	ResourceFailure::Clear();
}

CApplication::CApplication()
{
	m_pTimer = new UniqueTimer();
	m_pFade = new FadeInOut();
	m_pEventReceiver = new ExampleEventReceiver();
}

CApplication::~CApplication()
{
	delete m_pTimer;
	delete m_pFade;
	delete m_pEventReceiver;
	// Gives back the reference taken with grab in CreateTextLayers.
	if (m_pTextLayer)
		m_pTextLayer->drop();
	m_pQPMSendInfo.reset();
}

// Codes must match exactly: "de" gives 3, while "pt", a longer code such as "de-DE" or a null
// pointer gives 0 with unsupported set.
int CApplication::LangIdFromDeviceCode(const char* code, bool& unsupported)
{
	static const struct
	{
		const char* code;
		int id;
	} kLanguages[] = {{"en", 0}, {"de", 3}, {"fr", 1}, {"it", 2}, {"es", 4}, {"ja", 5}};
	unsupported = false;
	for (const auto& lang : kLanguages)
		if (code && std::strcmp(code, lang.code) == 0)
			return lang.id;
	unsupported = true;
	return 0;
}

// The stage must be installed before this call, because the sound callbacks copy the stage pointer
// and would not see one set later. A false return leaves the services started so far in place;
// ShutDown releases them.
bool CApplication::StartUp()
{
	Root* root = Root::GetSingletonPtr();
	zov::ZovDevice* device = root->GetDevice();
	zov::video::IVideoDriver* driver = root->GetVideoDriver();

	TextureCache::GetSingletonPtr();

	if (auto* nullDriver = dynamic_cast<zov::video::CNullDriver*>(driver))
		nullDriver->setTextureFullPathMode(false);

	zov::io::IFileSystem* fs = device ? device->getFileSystem() : nullptr;
	// Past this check the device is known to exist, since the file system came from it.
	if (!fs)
	{
		ResourceFailure::Note("data", "no file system to read it");
		return false;
	}
	fs->addFolderFileArchive(appPath, true, true);

	if (!InitVideoDriver(driver))
	{
		ResourceFailure::Note("video driver", "the game's material renderers could not be added");
		return false;
	}

	// Sound start-up (must succeed).
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	if (!sound->StartUp())
	{
		ResourceFailure::Note("sound", "the sound manager could not start");
		return false;
	}
	// Sound restored after an interruption reloads the banks of the current
	// state and the running level, and restarts the level's music.
	sound->SetGameContext(
	    {[stage = m_pStage] { return stage ? stage->CurrentStateId() : -1; },
	     [stage = m_pStage] { return stage && stage->IsLevelRunning(); },
	     [] { return CCurrentLevel::m_curLevel_SoundBank; },
	     [] { return CCurrentLevel::m_curLevelBG_Sound; }});

	char languageCode[64] = {};
	GetDeviceLanguage(languageCode);
	const int langId = LangIdFromDeviceCode(languageCode, gSysLangNotSupport);
	LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(langId));
	if (!LangMgr::LoadStringRes(LangMgr::GetLangResPath(LangMgr::GetLangId()), LangMgr::TEXT_MENU,
	                            LangMgr::kMenuStringCount))
		return false; // the table's loader noted why

	device->setEventReceiver(m_pEventReceiver);

	InputManager* input = InputManager::GetSingletonPtr();
	for (const char* keyboard : {"KEYBOARD_0", "KEYBOARD_1", "KEYBOARD_2", "KEYBOARD_3"})
		input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, keyboard);
	input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
	input->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0");

	if (device && driver && !root->GetGraphics())
		root->SetGraphics(new Graphics(device, driver));

	// The result is ignored because the update folder is optional.
	DetectUpdate();

	// Runs after Graphics has been created, so that the first layer can be handed to it as its
	// pass layer.
	CreateTextLayers();

	// A script that does not run leaves the game without its configuration.
	if (!InitLua())
		return false; // the script's loader noted why
	// InitLua can return true although the script left an error text, so the text is checked
	// separately and Lua is released before giving up.
	if (!LuaScriptError().empty())
	{
		ReleaseLua();
		return false;
	}

	CLevelTable::InitLevelInfo();
	CSaveState::ReadOptionData();
	CSaveState::ReadSaveGameData();

	// The actor pools and the first state.
	if (m_pStage && !m_pStage->Begin())
		return false; // noted why

	// The in-game music player.
	InGameMediaPlayer::GetSingletonPtr();
	return true;
}

void CApplication::Update(int ms)
{
	// Returning before the timer ticks keeps game time still while paused. With stepping off the
	// flag is also cleared, so turning stepping on pauses at once instead of letting one more
	// frame through.
	if (gSingleStepEnabled)
	{
		if (!gStepForward)
			return;
		gStepForward = false;
	}
	else
	{
		gStepForward = false;
	}
	m_pTimer->Tick(ms);
	// Closes the device and skips the services, tasks and stage for this frame.
	if (IsResourceError())
	{
		if (zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice())
			device->closeDevice();
		return;
	}
	// Sound and input are updated first, so tasks and the stage work with this frame's input.
	CSoundManager::GetSingletonPtr()->Update();
	InputManager::GetSingletonPtr()->Update();
	// Only when no game task holds the game does the state update.
	if (!CGameTasks::UpdateTask() && m_pStage)
		m_pStage->Update();
	// Outside the task check, so the music player keeps running while a task holds the game.
	InGameMediaPlayer::GetSingletonPtr()->Update(static_cast<float>(ms));
}

// The calls follow the drawing order: stage, tasks and music player first, then the editor once
// the text layer's buffers are cleared, and the fade last.
void CApplication::Render()
{
	if (IsResourceError())
		return;
	if (m_pStage)
		m_pStage->Draw();
	CGameTasks::RenderTask();
	InGameMediaPlayer::GetSingletonPtr()->Render();
	if (m_pTextLayer)
		m_pTextLayer->ClearMeshBuffers();
	if (m_pStage)
		m_pStage->DrawEditor();
	m_pFade->draw();
	// The frame rate (g_bShowFPS) is drawn here with font 1 once fonts exist.

	// Unless the promotion catalog is open, the driver gets a default material.
	zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver();
	if (driver && !(m_pStage && m_pStage->IsCatalogOpen()))
	{
		// Static, so the material is built once and reused in later frames.
		static const zov::video::SMaterial defaultMaterial;
		driver->setMaterial(defaultMaterial);
	}
}

void CApplication::ShutDown()
{
	// The state stack, the attach-actor pool and the editor.
	if (m_pStage)
		m_pStage->ShutDown();
	// Tested through msSingleton, so a service that was not created is skipped. This lets ShutDown
	// follow a start-up that stopped early.
	if (CSoundManager::msSingleton)
		CSoundManager::msSingleton->ShutDown();
	// The help dialog is released here as it joins.
	if (Root* root = Root::msSingleton)
	{
		delete root->GetGraphics();
		// Cleared after the delete so that nothing reaches the old object and a later StartUp
		// creates a new one.
		root->SetGraphics(nullptr);
	}
	ReleaseLua();
	CLevelTable::ReleaseLevelInfo();
	CGameTasks::ReleaseAllTasks();
	if (InGameMediaPlayer::msSingleton)
		InGameMediaPlayer::msSingleton->ShutDown(true);
}

void CApplication::CreateTextLayers()
{
	Root* root = Root::GetSingletonPtr();
	zov::scene::ISceneManager* smgr = root->GetSceneManager();
	// The game's node factory comes right after the engine's default one.
	if (m_pTextLayer || !smgr || smgr->getRegisteredSceneNodeFactoryCount() < 2)
		return;
	zov::scene::ISceneNodeFactory* factory = smgr->getSceneNodeFactory(1);
	zov::scene::ISceneNode* first = factory->addSceneNode(VKTextSceneNode::SceneNodeTypeName, nullptr);
	// The type is checked before the static_cast, since the factory returns only the base node
	// type.
	if (first && first->getType() == VKTextSceneNode::SceneNodeType)
	{
		m_pTextLayer = static_cast<VKTextSceneNode*>(first);
		// Holds a reference of its own, so the layer outlives its removal from the scene; the
		// destructor drops it.
		m_pTextLayer->grab();
		m_pTextLayer->setName("TEXT_NODE_LAYER_00");
		m_pTextLayer->setPosition(zov::core::vector3df(0, 0, 330));
		m_pTextLayer->ChangeCacheMode(VKTextSceneNode::CACHE_MODE_IMMEDIATE);
		if (Graphics* graphics = root->GetGraphics())
			graphics->SetPassLayer(m_pTextLayer);
	}
	if (zov::scene::ISceneNode* second = factory->addSceneNode(VKTextSceneNode::SceneNodeTypeName, nullptr))
	{
		second->setName("TEXT_NODE_LAYER_01");
		second->setPosition(zov::core::vector3df(0, 0, 330));
	}
}

bool CApplication::DetectUpdate()
{
	zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
	zov::io::IFileSystem* fs = device ? device->getFileSystem() : nullptr;
	if (!fs)
		return false;
	// Copied into a string because the file system may reuse its buffer when the directory
	// changes.
	const std::string previous = fs->getWorkingDirectory();
	if (!fs->changeWorkingDirectoryTo("data/update"))
		return false;
	// The list is made while the update folder is current, and the old directory is restored
	// before any archive is mounted, so relative paths elsewhere keep working.
	zov::io::IFileList* list = fs->createFileList();
	if (!fs->changeWorkingDirectoryTo(previous.c_str()))
	{
		if (list)
			list->drop();
		return false;
	}
	if (!list)
		return false;
	// Walks the list from the end. The test comes before the decrement, so three files are visited
	// as 2, 1, 0 and the unsigned index is never used after wrapping.
	for (zov::u32 i = list->getFileCount(); i-- > 0;)
	{
		if (list->isDirectory(i))
			continue;
		const char* name = list->getFileName(i);
		const char* dot = name ? std::strrchr(name, '.') : nullptr;
		// Only the part after the last dot counts, and case matters: "a.zip" is mounted, "a.ZIP"
		// and "a.zip.bak" are not. The full name is passed because the update folder is no longer
		// current.
		if (dot && std::strcmp(dot + 1, "zip") == 0)
			fs->addZipFileArchive(list->getFullFileName(i), true, false);
	}
	list->drop();
	return true;
}

void ReleaseAllSingleton()
{
	// In teardown order: sound manager, input manager, sprite-bank cache, font
	// manager, physics, binary package cache, texture cache, then Root and the
	// music player.
	CSoundManager::DeleteSingleton();
	InputManager::DeleteSingleton();
	CelbankManager::DeleteSingleton();
	FontManager::DeleteSingleton();
	Physics::DeleteSingleton();
	BinaryPackageManager::DeleteSingleton();
	TextureCache::DeleteSingleton();
	Root::DeleteSingleton();
	InGameMediaPlayer::DeleteSingleton();
}
