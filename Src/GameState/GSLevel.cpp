/*
 * Runs one level from loading to its end. Enter builds the managers, then Update does one loading
 * step per frame until m_phase is 2 and afterwards hands over to UpdateRunning. m_loadingStep
 * steers both Update and Draw: 0 and up is loading, -2 is loaded with the tutorial still to pass,
 * -1 is play. EndLevel and ResetLevel only record a wish, which UpdateRunning carries out at a
 * fixed point of the frame. GoToNextState saves and changes state, which deletes the object; Exit
 * frees what Enter and the steps made.
 */
#include "GameState/GSLevel.h"
#include "GameState/Level/LevelRaceViews.h"

#include "Game/Achievements/CAchievements.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/StoryLevels.h"
#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"

#include "3D/VKLevelSceneNode.h"
#include "3D/VKTextSceneNode.h"
#include "AI/Backdrop/BackGroundEffectManager.h"
#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Backdrop/Lightning.h"
#include "AI/Backdrop/ThornBackground.h"
#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/ActorClasses.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/SpaceBackground.h"
#include "AI/Space/SpaceRace.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/TouchPad.h"
#include "Common/ShellGlobals.h"
#include "Game/Game.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/GSManager.h"
#include "GameState/GSSummary.h"
#include "GameState/Hud/UInterface.h"
#include "GameState/Level/LevelArea.h"
#include "GameState/Level/LevelFrame.h"
#include "GameState/Level/LevelLoadSteps.h"
#include "GameState/Level/LevelMusicPlayer.h"
#include "GameState/Level/LevelReset.h"
#include "GameState/Level/LevelTextEffect.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/RaceCard.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "ZovDevice.h"
#include "generated/SoundIds.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

using namespace state_services;

namespace
{
zov::ZovDevice* Device()
{
	return Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
}

// The level file a loading step reads, for the line that names a failure; null
// for the steps that load banks and sounds.
const char* StepFile(int step)
{
	// These numbers repeat the cases of RunLoadingStep, so a step moved there has to move here
	// too.
	switch (step)
	{
	case 2:
		return CCurrentLevel::m_curLevelBonusFile.c_str();
	case 3:
		return CCurrentLevel::m_curLevelPhyFile.c_str();
	case 4:
		return CCurrentLevel::m_curLevelTriggersFile.c_str();
	case 5:
		return CCurrentLevel::m_curLevelLayerFile.c_str();
	case 10:
		return CCurrentLevel::m_curLevelSceneNodeFile.c_str();
	default:
		return nullptr;
	}
}

void PlayLevelMusic()
{
	if (CSoundManager* sound = Sound())
		sound->PlaySoundAsBG(("MUSIC/" + CCurrentLevel::m_curLevelBG_Sound).c_str(), -1);
}
} // namespace

GSLevel::GSLevel() : GameState(GS_LEVEL), m_camera(nullptr), m_hudShared(std::make_unique<HudShared>())
{
	// Comes before the reads of CCurrentLevel below, which are meant for the level now being
	// entered.
	CCurrentLevel::EnterNextLevel();
	m_camera.SetLevel(this);
	m_world.SetLevel(this);
	// A change of the world's lists drops the editor's pick, which could otherwise name an actor
	// that is gone.
	m_world.SetListChangeHook([this] { m_editorHooks.ForgetEditorPick(); });
	// The sign is turned: a level value of 120 becomes -120. Zero leaves the camera's own default
	// in place.
	if (CCurrentLevel::m_curLevelCameraTargetOffsetY != 0)
		m_camera.m_targetOffsetY = -float(CCurrentLevel::m_curLevelCameraTargetOffsetY);
	m_backgroundEffects = std::make_unique<BackGroundEffectManager>();
	m_backgroundEffects->SetLevel(this);
}

GSLevel::~GSLevel()
{
	// The state may already have been exited, so Exit has to stand a second run: the pointers it
	// frees are null by then, and m_entered is false.
	Exit();
	if (CCurrentLevel::m_Curlevel == this)
		CCurrentLevel::RegisterCurrentLevel(nullptr);
	CCurrentLevel::ExitCurLevel();
}

bool GSLevel::LevelNameIs(const wchar_t* name) const
{
	return std::wcscmp(CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), name) == 0;
}

void GSLevel::Enter()
{
	m_entered = true;
	// Reads the flag set by the continue screen and clears it in one go, so it counts for this
	// start of a level and not for the next.
	m_continued = std::exchange(CCurrentLevel::m_continuing, false);
	m_world.Course() = LevelCourseValues::FromCurrentLevel();
	CCurrentLevel::RegisterCurrentLevel(this, &m_world);
	if (EditorSwitch::Enabled())
		GetIGMEditor()->Init(Device(), this);
	if (Graphics* g = Gfx())
		g->ResetWorldScale();
	// The line physics asks the camera for its rectangle through the callback instead of keeping a
	// copy, so it sees the current view. The callback uses this object, and Exit drops the line
	// physics before the level is gone.
	m_linePhysics = std::make_unique<CLinePhysics>([this] { return m_camera.GetCameraRect(); });
	m_world.SetLinePhysics(m_linePhysics.get());
	if (!m_pad)
		m_pad = new IPhonePad();
	m_loadingStep = 0;
	m_phase = 0;
	m_huds.clear();
	switch (CCurrentLevel::m_curLevelType)
	{
	case LEVEL_TYPE_SPACE_RACE:
	case LEVEL_TYPE_NO_PAUSE:
		m_huds.push_back(std::make_unique<UInterface>(0, *m_hudShared));
		m_pad->SetButtonMode(BUTTON_MODE_TILT);
		break;
	case LEVEL_TYPE_BUNGEE:
		m_huds.push_back(std::make_unique<UInterface>(0, *m_hudShared));
		m_pad->SetButtonMode(BUTTON_MODE_RIDE_C);
		break;
	default:
		// One HUD per player, at most two: a player count of 1 gives slot 0, and 3 still gives
		// only slots 0 and 1. The cases above make do with one HUD whatever the count.
		for (int slot = 0; slot < CCurrentLevel::m_maxPlayer && slot < 2; ++slot)
			m_huds.push_back(std::make_unique<UInterface>(slot, *m_hudShared));
		break;
	}
	UInterface::RefreshLua(*m_hudShared);
	m_damageTable.ReadFromScript();
	std::string rulesError;
	// The rules have to be read before the set pieces are declared and before the loading steps
	// use the effect pools, race values and tutorial page. On failure the resource error keeps
	// Update and Draw from going on with a half-built level.
	if (!LevelRules::ReadFromScript(CCurrentLevel::m_curLevelId, m_rules, rulesError))
	{
		LogError("level table: %s", rulesError.c_str());
		SetResourceError("data/level_config.lua", rulesError.c_str());
		return;
	}
	m_world.SetPieces().Declare(m_rules.setPieces);
	if (!UInterface::InitLoading(*m_hudShared))
	{
		LogError("level %ls: the loading screen cannot be loaded",
		         CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId));
		SetResourceError();
		return;
	}
	// These managers are made here because the loading steps hand them on: step 2 fills the bonus
	// manager, step 4 passes it to the triggers and step 9 loads the effect pools.
	m_effectManager = std::make_unique<CEffectManager>();
	m_effectManager->SetLevel(this);
	m_bonusManager = std::make_unique<BonusManager>();
	m_bonusManager->SetLevel(this);
	CApplication* app = App();
	m_foregrounds = std::make_unique<CForegroundAnimManager>(app ? app->GetTimer() : nullptr);
	m_foregrounds->SetLevel(this);
	m_textEffect = std::make_unique<AnimObject2D>();
	m_world.ForgetSpaceObjectManager();
	// The level editor and its initialisation come with the editor.
	CSaveState::SaveGameCurLevel(CCurrentLevel::m_curLevelId);
	m_deathMusicStopped = false;
	// A key or touch still held from the state before must not act in this level.
	ClearKeys();
	if (m_rules.worldStart)
		CAchievements::InitPlayers_Achievement(true, -1);
	if (FadeInOut* fade = Fade())
		fade->reset();
	m_fadeOutStarted = false;
}

void GSLevel::ClearKeys()
{
	// Input is held in three places, the routed keys, the on-screen pad and the touch device, and
	// clearing just one would leave a press alive in the others. The cast gives null when the
	// device is missing or of another class, and the reset is then left out.
	KeyRoute::ReleaseAllKeys();
	if (m_pad)
		m_pad->ClearAllKeys();
	if (InputManager::msSingleton)
		if (auto* touchPad = dynamic_cast<TouchPad*>(InputManager::msSingleton->GetInputDevice("TOUCHPAD_0")))
			touchPad->reset();
}

// ---- Loading ---------------------------------------------------------------

bool GSLevel::UpdateLoading()
{
	// The counter is raised before the step runs, so that a step can set it itself: the wait step
	// puts it back and is run again on the next update. After the last step it becomes -2, which
	// Update takes as the end of loading.
	const int step = m_loadingStep++;
	const bool ok = RunLoadingStep(step);
	if (step >= kLastStep)
		m_loadingStep = -2;
	return ok;
}

bool GSLevel::RunLoadingStep(int step)
{
	// One case is run per update, which lets the loading screen be drawn in between. The order
	// matters: the pickups of step 2 come before the triggers that are given their manager, and
	// the actors of step 5 before the banding, the camera and the HUDs, which need a hero.
	switch (step)
	{
	case 0:
		if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
			player->StartUp();
		return true;
	case 1:
	{
		// A game without a sound manager passes this step; with one, both the common bank and the
		// level's own bank must load.
		CSoundManager* sound = Sound();
		return !sound || (sound->LoadSound("ALL_LEVEL") &&
		                  sound->LoadSound(CCurrentLevel::m_curLevel_SoundBank.c_str()));
	}
	case 2:
		return LoadBonusManager();
	case 3:
		return Physics::GetSingletonPtr()->Create(CCurrentLevel::m_curLevelPhyFile.c_str()) != 0;
	case 4:
		return LevelLoadSteps(m_world).LoadTriggers(m_bonusManager.get());
	case 5:
		return LoadActors();
	case 6:
		m_world.ActorTriggerBanded();
		return true;
	case 7:
		RePositionCamera();
		return m_bossHint.Load();
	case 8:
		for (auto& hud : m_huds)
			if (!hud->Load(*this))
			{
				// The slot number is the distance of the element from the start of the vector: the
				// second HUD lies one element on, so it is reported as slot 1.
				LogError(
				    "level %ls: the HUD of slot %d cannot be loaded (a bank is missing or the level has no "
				    "hero for it)",
				    CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), int(&hud - m_huds.data()));
				return false;
			}
		return true;
	case 9:
	{
		const LevelLoadSteps::Effects effects =
		    LevelLoadSteps::LoadEffects(*m_effectManager, m_rules.effectPools, *m_textEffect);
		if (effects.failedPool >= 0)
			LogError("level %ls: effect pool %d cannot be loaded",
			         CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), effects.failedPool);
		if (!effects.Ok())
			return false;
		m_pad->Init();
		return true;
	}
	case 10:
		LevelLoadSteps(m_world).NumberHeroes();
		return LoadBackground();
	case kWaitStep:
		// Repeats itself until the loading screen has been drawn, and only then loads the saved
		// level data.
		if (!m_hudShared->IsLoadingDrawn())
			m_loadingStep = kWaitStep;
		else
			CSaveState::LoadLevelData(true);
		return true;
	case 12:
		PlayLevelMusic();
		m_musicStarted = true;
		return true;
	default:
		// Reached by the steps after 12: the picture comes up from opaque black in 1.5 seconds.
		if (FadeInOut* fade = Fade())
		{
			fade->setColor(0xFF000000, 0x00000000);
			fade->fadeIn(1500);
		}
		return true;
	}
}

bool GSLevel::LoadBonusManager()
{
	// Only an unreadable pickup file stops the level; a missing sprite bank is logged and counts
	// as success.
	switch (LevelLoadSteps(m_world).LoadPickups(*m_bonusManager))
	{
	case LevelLoadSteps::Pickups::FileFailed:
		return false;
	case LevelLoadSteps::Pickups::NoBank:
		// Without the pickup sprites the level plays on without pickups.
		LogError("level %ls: %s cannot be loaded: no pickups",
		         CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), BonusManager::kBankName);
		return true;
	case LevelLoadSteps::Pickups::Loaded:
		break;
	}
	return true;
}

bool GSLevel::LoadActors()
{
	// raceFault is flag and message in one: null means there is no fault, otherwise it is the text
	// for the log. The step's result comes from Ok() alone.
	const LevelLoadSteps::Actors actors = LevelLoadSteps(m_world).LoadActors();
	if (!actors.fileLoaded)
		LogError("level %ls: actor file %s failed", CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId),
		         CCurrentLevel::m_curLevelLayerFile.c_str());
	else if (actors.raceFault)
		LogError("level %ls: actor file %s: %s", CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId),
		         CCurrentLevel::m_curLevelLayerFile.c_str(), actors.raceFault);
	return actors.Ok();
}

bool GSLevel::LoadBackground()
{
	// A level may name no background picture; m_background then stays null, and the code that
	// moves and draws it tests for that.
	if (!CCurrentLevel::m_curLevelBackGroundFile.empty())
	{
		m_background = std::make_unique<AnimObject2D>();
		if (!m_background->Load(CCurrentLevel::m_curLevelBackGroundFile.c_str()))
		{
			LogError("level %ls: background %s cannot be loaded",
			         CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId),
			         CCurrentLevel::m_curLevelBackGroundFile.c_str());
			return false;
		}
		m_background->SetAnimation(0, -1, true);
		m_background->m_bAnimating = true;
	}
	zov::ZovDevice* device = Device();
	zov::scene::ISceneManager* smgr = device ? device->getSceneManager() : nullptr;
	// The space race streams its starfield; every other level has scenery.
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE)
	{
		m_spaceBackground = std::make_unique<SpaceBackground>();
		if (!m_spaceBackground->Load(m_rules.race, CCurrentLevel::m_maxPlayer == 1 ? 1 : 2, smgr))
		{
			LogError("level %ls: %s cannot be loaded", CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId),
			         SpaceBackground::kBank);
			return false;
		}
	}
	else
	{
		// Scenery needs the scene manager, so a missing one fails here, while the race branch
		// above passes it on as it is.
		if (!smgr)
			return false;
		m_layerNode =
		    VKLevelSceneNode::LoadForLevel(smgr, this, CCurrentLevel::m_curLevelSceneNodeFile.c_str());
		if (!m_layerNode)
			return false;
		if (!CCurrentLevel::m_curLevelBackGroundAnim.empty())
		{
			m_foreground = std::make_unique<AnimObject2D>();
			if (!m_foreground->Load(CCurrentLevel::m_curLevelBackGroundAnim.c_str()))
				return false;
			m_foreground->m_bAnimating = true;
		}
		for (const FOREGROUND_PROPERTY& p : CCurrentLevel::m_foregroundProperties)
			if (m_foregrounds->LoadFromProperty(p) < 0)
				return false;
		const wchar_t* name = CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId);
		const int sky = CCurrentLevel::m_curLevelBackGroundType;
		// The assignments inside the test create a sky only for its own type, since && stops
		// before ForLevel otherwise. A sky that is asked for but comes back null fails the step.
		if ((sky == BACKGROUND_TYPE_LIGHTNING && !(m_lightning = Lightning::ForLevel(name))) ||
		    (sky == BACKGROUND_TYPE_THORN && !(m_thornBackground = ThornBackground::ForLevel(name, smgr))))
			return false;
	}
	// Loaded for each level type but drawn only while m_flyingCowShown is set. UpdateBackGround
	// puts animation 4 back after a crossing, so the next one starts from the beginning.
	m_flyingCow = std::make_unique<AnimObject2D>();
	if (!m_flyingCow->Load("data/2d/cow.celpack"))
		return false;
	m_flyingCow->m_bAnimating = true;
	m_flyingCow->m_bVisible = true;
	m_flyingCow->GetRenderFX().SetScale(0.5f, 0.5f);
	m_flyingCow->SetAnimation(4, 1, true);
	m_backgroundEffects->SetBackGround(m_background.get());
	return true;
}

void GSLevel::RePositionCamera()
{
	// Used by loading step 7 and again after a reset, when the heroes have been moved. A negative
	// duelRound leaves the round number as it is.
	LevelLoadSteps(m_world).PlaceCamera(m_camera);
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE && m_rules.duelRound >= 0)
		m_rounds.SetRoundNumber(m_rules.duelRound);
}

void GSLevel::StartPlay()
{
	// Called once, when the tutorial lets go. If the game was interrupted during loading, the
	// pause menu goes on top at once, with the music player hidden. The final -1 keeps
	// UpdateRunning from asking the tutorial again.
	UInterface::ReleaseLoading(*m_hudShared);
	CAchievements::InitAchivementLevel1upNum(0, 0);
	if (g_isInterrupted)
	{
		GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		LevelMusicPlayer::Switch(InGameMediaPlayer::STATE_HIDDEN);
	}
	else
		LevelMusicPlayer::Switch(m_tutorial.MusicStateAtPlay());
	m_loadingStep = -1;
}

void GSLevel::Exit()
{
	ReleaseIGMEditor();
	if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
	{
		player->SwitchState(InGameMediaPlayer::STATE_HIDDEN);
		player->ShutDown(false);
	}
	CSaveState::CleanRebirthPointData();
	CSaveState::CleanCheckPointData(-1);
	// The counters for time, achievements and enemies run on from one sub-level to the next; they
	// start over only when the main level has ended or no next level is set.
	if (m_mainLevelEnded || CCurrentLevel::m_nextLevelId < 0)
	{
		CCurrentLevel::m_mainLevelTimeForRecord = 0;
		CAchievements::InitPlayers_Achievement(true, -1);
		CCurrentLevel::m_curLevelEnemyCount.clear();
	}
	// Only -1 drops the start position. For another next level it is kept, so that level can fetch
	// it through TakeStartPosition.
	if (CCurrentLevel::m_nextLevelId == -1)
		CCurrentLevel::CleanStartPosition();
	m_background.reset();
	m_foreground.reset();
	m_lightning.reset();
	m_thornBackground.reset();
	m_spaceBackground.reset();
	VKLevelSceneNode::Release(m_layerNode);
	m_flyingCow.reset();
	// Actors and triggers go first, while the physics, the HUDs and the effect and bonus managers
	// still exist for anything they do on the way out.
	ReleaseAllActors();
	m_world.DeleteTriggers();
	if (Physics::msSingleton)
		Physics::msSingleton->Destroy();
	// The world's pointer is cleared before the object it names is deleted.
	m_world.SetLinePhysics(nullptr);
	m_linePhysics.reset();
	delete m_pad;
	m_pad = nullptr;
	m_huds.clear();
	UInterface::ReleaseShared(*m_hudShared);
	m_effectManager.reset();
	m_bonusManager.reset();
	m_textEffect.reset();
	m_foregrounds.reset();
	m_bossHint.Release();
	// True only between Enter and the first Exit. The second run from the destructor must not
	// release shared resources, which a following state may have loaded by then.
	if (m_entered)
		Game::ReleaseAllResource();
	m_entered = false;
	m_musicStarted = false;
	if (CCurrentLevel::m_Curlevel == this)
		CCurrentLevel::RegisterCurrentLevel(nullptr);
}

bool GSLevel::TakeStartPosition(zov::core::vector2df& out)
{
	if (!CCurrentLevel::GetStartPosition(out))
		return false;
	// Cleaned once read, so the position serves one start and a later restart does not use it
	// again.
	CCurrentLevel::CleanStartPosition();
	return true;
}

void GSLevel::StartHintDialog(int classId, int id)
{
	// The later bungee rounds show their hint only when asked.
	const bool laterRound = m_rules.duelRound >= 1 || GetRoundNumber() == 1 || GetRoundNumber() == 2;
	m_bossHint.Start(classId, id, GetAllActors(), laterRound);
}

void GSLevel::PlayEffect(int type, float x, float y)
{
	// Does nothing when there is no manager or when it has no effect to give for the type.
	if (m_effectManager)
		if (CEffect* effect = m_effectManager->GetEffect(static_cast<CEffect::RQ_EFFECT_TYPE>(type)))
			effect->Play(x, y, 0.f, 0);
}

void GSLevel::Resume()
{
	m_bossHint.Refresh();
}

// ---- Frame -------------------------------------------------------------------

void GSLevel::Update()
{
	if (IsResourceError())
		return;
	if (m_phase != 2)
	{
		UInterface::UpdateLoading(*m_hudShared, float(IntervalMs()));
		// Kept before UpdateLoading raises the counter; otherwise StepFile would name the file of
		// the step after the one that failed.
		const int step = m_loadingStep;
		if (!UpdateLoading())
		{
			// Banks and sounds name their own failures.
			if (const char* file = StepFile(step))
				SetResourceError(file, "the level cannot be loaded from it");
			else
				SetResourceError();
			m_phase = 2;
			return;
		}
		// The counter turns negative after the last step. This update still returns below, so play
		// or the tutorial begins with the next one.
		if (m_loadingStep < 0)
			m_phase = 2;
		m_tutorial.Clear();
		return;
	}
	UpdateRunning();
}

bool GSLevel::UpdateTutorial()
{
	switch (m_tutorial.Update(m_rules.tutorialPage))
	{
	case LevelTutorial::Closed:
		// The press that closed the page is dropped here, so it does not reach the game as a jump
		// or a shot. Play starts on a later update, when Play is returned.
		ClearKeys();
		return false;
	case LevelTutorial::Shown:
		return false;
	case LevelTutorial::Play:
		break;
	}
	StartPlay();
	return true;
}

void GSLevel::UpdateRunning()
{
	// The original difficulty and a level replayed from the continue screen go without the
	// tutorial. The skip has to come before UpdateTutorial, which would otherwise show the page.
	if (CSaveState::GetDifficulty() == DIFFICULTY_ORIGINAL || m_continued)
		m_tutorial.Skip();
	if (m_loadingStep == -2 && !UpdateTutorial())
		return;
	// While the hint holds the game, the rest of the frame is left out, the ending's clock
	// included.
	if (m_bossHint.Update(m_resetPending, *m_hudShared))
		return;

	const float dt = float(IntervalMs());
	m_ending.StartFrame(IntervalMs(), m_world);
	if (m_ending.IsEnded())
	{
		// The fade-out is started once and later updates wait here until it is ready. Without a
		// fade object the level goes on to the next state at once.
		FadeInOut* fade = Fade();
		if (fade && !m_fadeOutStarted)
		{
			m_fadeOutStarted = true;
			fade->setColor(fade->getColor(), 0xFF000000); // a lost life's black stays black
			fade->fadeOut(1500);
		}
		if (fade && !fade->isReady())
			return;
		if (fade)
			fade->reset();
		CSaveState::CleanRebirthPointData();
		CSaveState::CleanCheckPointData(-1);
		GoToNextState();
		return;
	}

	const LevelActorWorld::HeroTally heroes = m_world.CountHeroes();
	const int n = heroes.count;
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
	{
		if (heroes.alive == 0)
			m_rounds.RequestRoundReset();
		// The test for n > 0 matters: with no heroes at all, 0 == 0 would count as everybody being
		// out and end the level.
		if (n > 0 && GetMainPlayerGameOverCount() == n)
		{
			EndLevel(CCurrentLevel::m_curLevelId, -1, false);
			return;
		}
	}
	else
		m_world.TendHeroes(heroes, dt);

	UInterface::UpdateDeathFade(*m_hudShared, dt);
	// From the request to the end of the death sequence the frame stops here, so actors and camera
	// stand still. Then either all heroes are out and the level ends as lost, or it is reset and
	// this same frame goes on to play.
	if (m_resetPending)
	{
		if (!m_deathSequence.Update(*this, *m_hudShared, dt))
			return;
		if (n > 0 && GetMainPlayerGameOverCount() == n)
		{
			EndLevel(CCurrentLevel::m_curLevelId, -1, false);
			return;
		}
		ResetLevelNow();
		m_resetPending = false;
	}
	if (m_rounds.IsRoundResetRequested())
	{
		m_world.ReplayRound();
		m_rounds.ClearRoundResetRequest();
	}
	m_rounds.UpdateTitle(IntervalMs());

	// The hooks let LevelFrame::Play call back into this state at set points of the frame. They
	// capture this object and are used only within this call, so they cannot outlive it.
	LevelFrame::Hooks hooks;
	hooks.afterPad = [this](float frameDt)
	{
		for (auto& hud : m_huds)
			hud->Update(*this, frameDt);
	};
	hooks.takeKeys = [this](const std::optional<KeySnapshot>& keys)
	{
		// Acts on the release of the key, not on the press. Without a key snapshot nothing is
		// taken.
		if (!keys || !keys->WasKeyReleased(GAME_KEY_PAUSE))
			return false;
		// The pause menu draws the level under it: the starfield holds still.
		if (m_spaceBackground)
			m_spaceBackground->Stop();
		if (m_thornBackground)
			m_thornBackground->Stop();
		// In a level of the no-pause type the key opens no menu, but it is still taken and the
		// keys are cleared.
		if (CCurrentLevel::m_curLevelType != LEVEL_TYPE_NO_PAUSE)
		{
			GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
			LevelMusicPlayer::Switch(InGameMediaPlayer::STATE_HIDDEN);
		}
		ClearKeys();
		return true;
	};
	hooks.holdActors = [this]
	{
		// Updates are suspended for the editor: the actors hold still and its picking runs
		// instead. A picked actor is deleted through ReleaseActor, so that all who refer to it are
		// told.
		if (!m_updatesSuspended)
			return false;
		m_editorHooks.UpdateEditorPick(m_camera, GetAllActors(), [this](CActor* a) { ReleaseActor(a); });
		return true;
	};
	hooks.afterCamera = [this](float frameDt)
	{
		UpdateBackGround(frameDt);
		if (m_spaceBackground)
			m_spaceBackground->Update(this, frameDt);
	};
	// The editor's windows cover the pad: a click on them presses no button.
	const IGMEditor* editor = FindIGMEditor();
	m_pad->SetTouchesIgnored(editor && editor->IsVisible());
	// The managers are dereferenced without a test. That holds because Enter either makes them all
	// or sets a resource error, on which Update returns before coming here.
	LevelFrame::Play(
	    {m_world, m_camera, *m_bonusManager, *m_pad, *m_effectManager, *m_linePhysics, m_textEffect.get()},
	    hooks, dt);
}

void GSLevel::GoToNextState()
{
	GameStateName next = GS_MAIN_MENU;
	if (m_ending.IsWon())
	{
		// Players who were out of lives get fresh data and are reborn before anything is saved, so
		// the next level starts with all of them.
		for (int i = 0; i < GetMainPlayerCount(); ++i)
			if (IsMainPlayerGameOver(i))
			{
				CSaveState::ResetPlayerData(i);
				m_world.PlayerRebirth(i);
			}
		const float time = float(CCurrentLevel::m_mainLevelTimeForRecord);
		// A race is the last sub-level of its main level: the record's time
		// includes the levels before it, the card shows the race's own.
		if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE)
			RaceCard::Keep(
			    m_ending.PlayedMs(),
			    CAchievements::TimeBonus(CCurrentLevel::m_curLevelPassTimeThres, m_ending.PlayedMs()));
		// Two levels with the same main level id are parts of one level: only the sub-level is
		// recorded. Otherwise the main level is finished, and each local slot gets its evaluation
		// first, because the save call reads the score that it produces.
		if (CLevelTable::GetMainLevelIdByLevel(CCurrentLevel::m_nextLevelId) ==
		    CLevelTable::GetMainLevelIdByLevel(CCurrentLevel::m_curLevelId))
		{
			CSaveState::SaveGameFinishSubLevel(CCurrentLevel::m_curLevelId, 123, time);
			CSaveState::SaveLevelData(false);
		}
		else
		{
			CSaveState::SaveLevelData(true);
			for (int slot = 0; slot < CCurrentLevel::GetMaxLocalLoadPlayers(); ++slot)
			{
				CAchievements::SetEvaluatedCurScores_Achievement(slot, CCurrentLevel::m_curLevelPassTimeThres,
				                                                 CCurrentLevel::m_mainLevelTimeForRecord);
				CSaveState::SaveGameFinishLevel(
				    CCurrentLevel::m_curLevelId, CAchievements::GetEvaluatedCurScores_Achievement(0), time,
				    CCurrentLevel::m_nextLevelId, CCurrentLevel::m_nextLevelId, slot);
			}
		}
		// Exit reads this flag and then clears the counters that run across sub-levels.
		if (IsMainLevelEnd())
			m_mainLevelEnded = true;
		next = GS_SUMMARY;
	}
	else if (LevelNameIs(story_level::kFinale) && CCurrentLevel::m_nextLevelId < 0)
	{
		// The closing scene's end completes the game; the save stands as the
		// last fight left it.
		GSSummary::AfterClosingScene();
		next = GS_SUMMARY;
	}
	else if (CCurrentLevel::m_curLevelType != LEVEL_TYPE_NO_PAUSE && CCurrentLevel::m_nextLevelId >= 0 &&
	         CCurrentLevel::m_nextLevelId < CLevelTable::m_totalLevelNumber)
	{
		// With two heroes and one of them out, the level is entered again directly; with both out,
		// the continue screen comes first. The losses in UpdateRunning pass the current level as
		// the next one, so a continue replays it.
		const int n = GetMainPlayerCount();
		next = n > 0 && GetMainPlayerGameOverCount() == n ? GS_CONTINUE : GS_LEVEL;
	}
	// Deletes this state: nothing may touch members afterwards.
	GSManager::GetSingletonPtr()->ChangeGameState(next, nullptr, true);
}

void GSLevel::EndLevel(int nextLevelId, int flyAwayParam, bool won)
{
	// Only notes the result: UpdateRunning sees it, fades out and changes state. Nothing is
	// deleted here, so code running inside an actor's update can call this and still return
	// normally.
	if (CSoundManager* sound = Sound())
		sound->StopSound(0, -1);
	CAchievements::FlushAchieveData();
	m_ending.End(nextLevelId, flyAwayParam, won);
}

bool GSLevel::IsMainLevelEnd() const
{
	const int next = CCurrentLevel::m_nextLevelId;
	// An id outside the table means that nothing follows, so the main level is over. A next level
	// that is not selectable is taken as a continuation, whatever its main level id.
	if (next < 0 || next >= CLevelTable::m_totalLevelNumber)
		return true;
	if (!CLevelTable::IsLevelSelectable(next))
		return false;
	return CLevelTable::GetMainLevelIdByLevel(next) !=
	       CLevelTable::GetMainLevelIdByLevel(CCurrentLevel::m_curLevelId);
}

void GSLevel::ResetLevel(bool keepProgress)
{
	// The music state is noted on the first request only. Further requests while one is pending
	// would otherwise store the state after the music was stopped; they change just the
	// keep-progress flag.
	if (!m_resetPending)
	{
		m_deathMusicStopped = false;
		// One hero who needs a death animation is enough to stop the music; if there is none, it
		// plays on through the reset.
		for (CWormBase* hero : m_world.GetMainPlayers())
			if (hero->IsDieAnimNeeded())
			{
				m_deathMusicStopped = true;
				m_musicStateBeforeDeath = LevelMusicPlayer::State();
				if (CSoundManager* sound = Sound())
					sound->StopSound(0, -1);
				break;
			}
	}
	m_resetPending = true;
	m_resetKeepsProgress = keepProgress;
}

void GSLevel::ResetLevelNow()
{
	// Undoes what ResetLevel did to the music, and only if it did stop it: the track starts again
	// and the player's former display state returns.
	if (m_deathMusicStopped)
	{
		PlayLevelMusic();
		m_musicStarted = true;
		m_deathMusicStopped = false;
		if (m_musicStateBeforeDeath != InGameMediaPlayer::STATE_NONE)
			LevelMusicPlayer::Switch(m_musicStateBeforeDeath);
		m_musicStateBeforeDeath = InGameMediaPlayer::STATE_NONE;
	}
	// The heroes go back to their check points: no lock of the view they
	// left holds them.
	m_camera.SetCameraLockMode(0, {});
	// The reset moves the heroes, so the camera is placed after it. The keep-progress flag goes
	// back to false and counts for this reset alone.
	LevelReset::Run(m_world, *m_bonusManager, m_resetKeepsProgress);
	m_resetKeepsProgress = false;
	RePositionCamera();
}

// ---- Actors ------------------------------------------------------------------

void GSLevel::ReleaseAllActors()
{
	m_world.ReleaseAllActors();
	m_camera.SetFollowActor(nullptr);
}

void GSLevel::ReleaseActor(CActor* actor)
{
	// An actor the world does not hold is left alone and not deleted. For one it does hold, the
	// boss hint, the camera and the line physics must forget the pointer before the delete, or
	// they would go on using freed memory.
	if (!m_world.RemoveActor(actor))
		return;
	m_bossHint.ForgetBoss(actor);
	m_camera.ForgetActor(actor);
	if (m_linePhysics)
		m_linePhysics->RemoveActor(actor);
	delete actor;
}

// ---- Heroes ------------------------------------------------------------------

CActor* GSLevel::GetMainPlayerActor(int index) const
{
	return m_world.GetMainHero(index);
}

std::optional<CameraHero> GSLevel::GetCameraHero(int index) const
{
	CActor* hero = GetMainPlayerActor(index);
	if (!hero)
		return std::nullopt;
	// A copy of the values for this moment, not a link to the actor. The hurt, vertical speed and
	// ground values are filled in for a CWorm only; another actor keeps their defaults.
	CameraHero seen{hero->GetX(), hero->GetY(), hero->GetV().X, hero->IsFace2Right(), hero->IsDead()};
	if (const CWorm* worm = dynamic_cast<const CWorm*>(hero))
	{
		seen.hurt = worm->m_pCurrentState == CWormStateHurt::GetSingletonPtr();
		seen.speedY = hero->GetV().Y;
		seen.onGround = worm->IsOnGround();
	}
	return seen;
}

zov::core::rect<int> GSLevel::GetActorColBoxInWorld(const CWorm* hero) const
{
	return hero ? const_cast<CWorm*>(hero)->GetActorColBoxInWorld() : zov::core::rect<int>();
}

void GSLevel::BonusAction(int kind, int x, int y, CWorm* hero)
{
	stBonus bonus{kind, x, y, 1};
	if (m_bonusManager)
		m_bonusManager->BonusAction(bonus, hero, true);
}

// ---- Level-wide values -------------------------------------------------------

zov::core::rect<float> GSLevel::GetLevelArea() const
{
	// Null when there is no scenery or it has no layers; the area then comes from the level's
	// fringe values and rules alone.
	const float* extent =
	    m_layerNode && m_layerNode->GetLayerCount() > 0 ? m_layerNode->GetLevelExtent() : nullptr;
	zov::core::rect<float> area =
	    LevelArea::Compute(m_rules.areaScale, extent, CCurrentLevel::m_curLevelRightFringe,
	                       CCurrentLevel::m_curLevelBottomFringe);
	// The view, and the hero's ends in it, never reach past the map itself.
	if (extent)
		area.LowerRightCorner.X = std::min(area.LowerRightCorner.X, extent[1]);
	// Applied last, so a top given by the rules replaces the computed one.
	if (m_rules.areaTop)
		area.UpperLeftCorner.Y = *m_rules.areaTop;
	return area;
}

UInterface* GSLevel::GetHud(int slot) const
{
	// A slot without a HUD, negative ones included, gives null instead of reading outside the
	// vector.
	return slot >= 0 && std::size_t(slot) < m_huds.size() ? m_huds[slot].get() : nullptr;
}

int GSLevel::GetForgroundLayerNum() const
{
	return m_layerNode ? m_layerNode->GetLayerCount() : 0;
}

bool GSLevel::GetForgroundLayerViewStatus(int group) const
{
	return m_layerNode && m_layerNode->GetLayerViewStatus(group);
}

bool GSLevel::LoadLevelBackground_editor(const char* file)
{
	// The level keeps its scenery when the chosen file does not load.
	zov::ZovDevice* device = Device();
	VKLevelSceneNode* node = device && file && *file
	                             ? VKLevelSceneNode::LoadForLevel(device->getSceneManager(), this, file)
	                             : nullptr;
	if (!node)
		return false;
	VKLevelSceneNode::Release(m_layerNode);
	m_layerNode = node;
	return true;
}

void GSLevel::SetForgroundLayerViewStatus(int group, bool shown)
{
	if (m_layerNode)
		m_layerNode->SetLayerViewStatus(group, shown);
}

float GSLevel::GetWormJumpSpeedModifier() const
{
	return float(CCurrentLevel::m_curLevelWormJumpSpeedModifierX);
}

int GSLevel::GetHurtBoxDamagePercent() const
{
	// Without a settings table the damage stays at 100 percent, that is, unchanged.
	return CCurrentLevel::m_curLevelSettings ? CCurrentLevel::m_curLevelSettings[0] : 100;
}

void GSLevel::SetTextEffect(int animation)
{
	LevelTextEffect::Start(m_textEffect.get(), animation);
}

bool GSLevel::HasTextEffectEnded() const
{
	return LevelTextEffect::HasEnded(m_textEffect.get());
}

// ---- Backgrounds and drawing ----------------------------------------------------

void GSLevel::UpdateBackGround(float dt)
{
	// The size of the view in level units: at a world scale of 0.5, s is 2 and the view covers
	// twice the screen in each direction. A scale of zero or less counts as 1 and avoids the
	// division.
	const float scale = Gfx() ? Gfx()->GetWorldScale() : 1.f;
	const float s = scale > 0.f ? 1.f / scale : 1.f;
	const float W = SCREEN_WIDTH * s;
	const float H = SCREEN_HEIGHT * s;
	float offset = 0.f;
	// Type 1 slides the picture by its spare width as the camera crosses the level. At scale 1, a
	// view 960 wide, a picture 1360 wide and an area from 0 to 4000, a camera at x 2000 gives
	// -(2000 * 400) / 4000 = -200, half of the spare 400.
	if (CCurrentLevel::m_curLevelBackGroundType == 1 && m_background)
	{
		const zov::core::rect<float> area = GetLevelArea();
		const float width = area.LowerRightCorner.X - area.UpperLeftCorner.X;
		// A level area without width leaves the picture where it is.
		if (width != 0.f)
			offset = -(m_camera.GetX() - area.UpperLeftCorner.X) *
			         (float(m_background->GetFrameWidth(0)) / scale - W) / width;
	}
	else if (CCurrentLevel::m_curLevelBackGroundType == 2)
	{
		// Type 2 sways the picture up to 20 units each way in 3 seconds: at 750 ms the offset is
		// -20, at 2250 ms it is +20. The cap at 30000 keeps the loop below short after a very long
		// frame.
		m_swayTime += dt;
		if (m_swayTime < 0.f || m_swayTime > 30000.f)
			m_swayTime = 0.f;
		while (m_swayTime > 3000.f)
			m_swayTime -= 3000.f;
		offset = -20.f * std::sin(2.f * std::numbers::pi_v<float> * m_swayTime / 3000.f);
	}
	if (m_background)
	{
		m_background->GetRenderFX().SetScale(s, s);
		m_background->m_fPosX = -W / 2.f + offset;
		m_background->m_fPosY = -H / 2.f;
		m_rounds.UpdateSky(*m_background, dt);
	}
	if (m_foreground)
	{
		m_foreground->GetRenderFX().SetScale(s, s);
		m_foreground->m_fPosX = offset;
		m_foreground->m_fPosY = 0.f;
		m_foreground->SetAnimation(m_foregroundAnim, -1, false);
		m_foreground->Update(dt);
	}
	if (m_foregrounds)
		m_foregrounds->Update();
	if (m_lightning)
		m_lightning->Update(dt);
	if (m_thornBackground)
		m_thornBackground->Update(dt);
	if (m_flyingCowShown && m_flyingCow)
	{
		// After a crossing the cow is hidden and rewound in the same step, so setting the flag
		// again is enough for another one.
		if (m_flyingCow->HasEnded())
		{
			m_flyingCowShown = false;
			m_flyingCow->SetAnimation(4, 1, true);
		}
		m_flyingCow->m_fPosX = m_flyingCow->m_fPosY = 0.f;
		m_flyingCow->Update(dt);
	}
}

void GSLevel::RenderLayer(int group, bool last)
{
	// Actors go after group 4, or after the last group of a level with fewer;
	// once a frame.
	if (group == 0)
		DrawFlyingCow();
	// With groups 0 to 6 the actors follow group 4, and the last group, 6, fails the test group <
	// 4. With groups 0 to 2 they follow group 2. DrawLevel clears the flag before each pass.
	if (group == 4 || (last && group < 4 && !m_renderLayerOnce))
	{
		m_renderLayerOnce = true;
		LevelFrame::DrawPlay(m_world, m_effectManager.get(), m_bonusManager.get());
		if (m_updatesSuspended)
			m_editorHooks.DrawEditorMarks(GetAllActors());
	}
	if (Graphics* g = Gfx())
		g->Flush2DCache();
}

void GSLevel::PlayForeground(bool restart)
{
	if (!m_foregrounds)
		return;
	// The foregrounds were loaded one per record, in the records' order.
	const auto& records = CCurrentLevel::m_foregroundProperties;
	// Bounded by both counts, so a foreground without a record, or a record without a foreground,
	// is left out.
	for (std::size_t i = 0; i < records.size() && int(i) < m_foregrounds->GetCount(); ++i)
	{
		CForegroundAnim* anim = m_foregrounds->GetForegroundAnim(int(i));
		// A restart plays each record's own starting animation. Otherwise only records with a
		// negative number, which name no starting animation, are set going with animation 1.
		if (restart)
			anim->Play(records[i].initAnimNum);
		else if (records[i].initAnimNum < 0)
			anim->Play(1);
	}
}

void GSLevel::DrawFlyingCow() const
{
	Graphics* g = Gfx();
	if (!g || !m_flyingCowShown || !m_flyingCow || m_flyingCow->HasEnded())
		return;
	// It crosses the view, not the level, over the farthest scenery (a
	// level's own sky is its first layer group) and behind the rest.
	g->End2DRender();
	g->Start2DRender(0.f, 0.f);
	m_flyingCow->Draw();
	g->End2DRender();
	// Opens the level's pass again with the same truncated camera position as DrawLevel; a
	// different value would shift the layers drawn after the cow.
	g->Start2DRender(std::trunc(m_camera.GetX()), std::trunc(-m_camera.GetY()));
}

void GSLevel::DrawBackGround() const
{
	// The order is from back to front: picture, its overlay, foreground set 2, then the effects
	// and skies that lie over them.
	if (m_background)
		m_background->Draw();
	if (m_foreground)
		m_foreground->Draw();
	if (m_foregrounds)
		m_foregrounds->Draw(2);
	// The duel's sea lies behind the shaft's scenery.
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE && m_backgroundEffects)
		m_backgroundEffects->DrawShaderEffect();
	if (m_lightning)
		m_lightning->Draw();
	if (m_thornBackground && Gfx())
		m_thornBackground->Draw(*Gfx());
}

void GSLevel::DrawLevel() const
{
	Graphics* g = Gfx();
	// Drawing is const, but the once-a-frame flag has to change, hence the cast. The graphics
	// pointer was tested by Draw before this call.
	auto* self = const_cast<GSLevel*>(this);
	if (m_spaceBackground)
	{
		// The race: the starfield and the actors of each hero's view.
		LevelRaceViews::Draw(this, *m_spaceBackground, GetMainPlayerCount(),
		                     [self]
		                     {
			                     // Cleared for each view, so that the actors are drawn in both
			                     // halves of a two-player race.
			                     self->m_renderLayerOnce = false;
			                     self->RenderLayer(4, true);
		                     });
		return;
	}
	g->Start2DRender(0.f, 0.f);
	DrawBackGround();
	g->End2DRender();
	// Cut to whole pixels: a camera at x 12.7 draws at 12, and y 12.7 becomes -12 because the axis
	// is turned.
	const float cx = std::trunc(m_camera.GetX());
	const float cy = std::trunc(-m_camera.GetY());
	g->Start2DRender(cx, cy);
	if (m_foregrounds)
		m_foregrounds->Draw(1);
	g->End2DRender();
	self->m_renderLayerOnce = false;
	g->Start2DRender(cx, cy);
	// Without scenery nothing would call RenderLayer, so it is called here by hand and the actors
	// still appear.
	if (m_layerNode)
		m_layerNode->render(nullptr);
	else
		self->RenderLayer(4, true);
	if (m_foregrounds)
		m_foregrounds->Draw(0);
	g->End2DRender();
	g->StartUIRender();
	// Set -1 is drawn in the UI pass, so it lies over the level and does not move with the camera.
	if (m_foregrounds)
		m_foregrounds->Draw(-1);
	g->EndUIRender();
}

void GSLevel::Draw() const
{
	if (IsResourceError())
		return;
	if (m_loadingStep >= 0)
	{
		// The bar follows the step counter: step 0 shows nothing and step 6 shows 6 / 11, a little
		// over half. The values -2 and -1 fall through to the level itself.
		UInterface::DrawLoading(*m_hudShared, float(m_loadingStep) / 11.f);
		return;
	}
	Graphics* g = Gfx();
	if (!g)
		return;
	auto* self = const_cast<GSLevel*>(this);
	// The picture takes the place of the whole view, so the level below it is not drawn at all.
	if (m_tutorial.IsPictureShown())
	{
		m_tutorial.Draw(*g);
		return;
	}
	DrawLevel();
	if (LevelNameIs(story_level::kFinale))
		LevelMusicPlayer::Switch(InGameMediaPlayer::STATE_HIDDEN);
	const IGMEditor* editor = FindIGMEditor(); // its windows cover the HUD and pad, so neither is drawn
	const bool paused = g_gsIGMMenu != nullptr || (editor && editor->IsVisible());
	if (!paused && !m_bossHint.IsOpen())
	{
		g->StartUIRender();
		for (const auto& hud : m_huds)
			hud->Draw(*self);
		if (CSpaceHUDObject* race = SpaceRace::Hud(this))
			race->Draw();
		if (IsTextEffectShown())
			m_textEffect->Draw();
		g->EndUIRender();
	}
	if (const wchar_t* title = GetRoundTitle())
		if (Font* font = GetFont(0))
		{
			g->StartUIRender();
			// A dark panel with a light edge under the title: the ropes and the
			// heroes hanging on them run through the middle of the view.
			int w = 0, h = 0;
			font->GetLinesWidthHeight(title, &w, &h);
			const float cx = SCREEN_WIDTH / 2.f, top = SCREEN_HEIGHT / 4.f;
			// A title 200 wide and 40 high gets a panel of 248 by 68. The light rectangle, 3 px
			// larger on each side, is filled first, so that only its rim shows.
			const zov::core::rect<float> panel(cx - float(w) / 2.f - 24.f, top - 14.f,
			                                   cx + float(w) / 2.f + 24.f, top + float(h) + 14.f);
			g->Fill2DRect(zov::core::rect<float>(panel.UpperLeftCorner.X - 3.f, panel.UpperLeftCorner.Y - 3.f,
			                                     panel.LowerRightCorner.X + 3.f,
			                                     panel.LowerRightCorner.Y + 3.f),
			              0xFFF4EFE6, 0.f, false);
			g->Fill2DRect(panel, 0xFF2B2833, 0.f, false);
			font->DrawText(title, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 4, FONT_ALIGN_CENTER);
			g->EndUIRender();
		}
	if (m_pad && !paused && !LevelNameIs(story_level::kFinale) && !m_bossHint.IsOpen())
	{
		g->StartUIRender();
		m_pad->Draw();
		g->EndUIRender();
	}
	// Also after the reset: the rebirth fades the death's white away.
	g->StartUIRender();
	UInterface::DrawBaxDie(*m_hudShared);
	g->EndUIRender();
	m_bossHint.Draw();
	m_tutorial.Draw(*g);
}

// ---- Level editor ------------------------------------------------------------

CTrigger* GSLevel::CreateTrigger(const TriggerRecord& record)
{
	// Takes the same path through the world as any other trigger made there and passes on the
	// bonus manager.
	return m_world.CreateTrigger(record, m_bonusManager.get());
}

void GSLevel::AddItemToBonusManager(const BonusFile::Pickup& pickup)
{
	// Only class and position come from the pickup; the other values keep the defaults of stBonus.
	// The manager exists from a successful Enter until Exit, so calls belong in that span.
	stBonus bonus;
	bonus.nType = pickup.classId;
	bonus.nX = pickup.x;
	bonus.nY = pickup.y;
	m_bonusManager->Add(bonus);
}
