/*
 * Plays a level without the level state around it. The constructor makes the next level current
 * and joins the world, camera, line physics and pad; Load then fills in the level's content, and
 * each Update plays one frame. Load must succeed before Update, which dereferences the managers
 * that Load creates. The current level, the save data and the physics singleton are static, so
 * they outlive an instance unless the destructor clears them, and two instances at once would
 * share them.
 */
#include "TestLevelWorld.h"

#include "3D/Graphics.h"
#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/IPhonePad.h"
#include "Common/Input/KeyRoute.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Game.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/Level/LevelArea.h"
#include "GameState/Level/LevelFrame.h"
#include "GameState/Level/LevelLoadSteps.h"
#include "GameState/Level/LevelReset.h"
#include "GameState/Level/LevelTextEffect.h"
#include "Utility/AnimObject2D.h"

#include <cmath>

namespace qm_test
{
TestLevelWorld::TestLevelWorld() : m_camera(nullptr)
{
	CCurrentLevel::EnterNextLevel();
	m_camera.SetLevel(this);
	m_world.SetLevel(this);
	// The level is entered first because this offset is read from its values. The sign is turned,
	// so 40 gives -40; 0 keeps the camera's own offset.
	if (CCurrentLevel::m_curLevelCameraTargetOffsetY != 0)
		m_camera.m_targetOffsetY = -float(CCurrentLevel::m_curLevelCameraTargetOffsetY);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &m_world);
	// A callback instead of a rectangle lets the line physics ask for the camera's rectangle as it
	// is at each call.
	m_linePhysics = std::make_unique<CLinePhysics>([this] { return m_camera.GetCameraRect(); });
	m_world.SetLinePhysics(m_linePhysics.get());
	m_pad = std::make_unique<IPhonePad>();
	KeyRoute::ReleaseAllKeys();
}

TestLevelWorld::~TestLevelWorld()
{
	CSaveState::CleanRebirthPointData();
	CSaveState::CleanCheckPointData(-1);
	// A start position is kept when a next level is set, so that level can still take it.
	if (CCurrentLevel::m_nextLevelId == -1)
		CCurrentLevel::CleanStartPosition();
	// Actors and triggers go while the line physics, pad and managers still exist. The world's
	// pointer to the line physics is cleared before that object is freed.
	m_world.ReleaseAllActors();
	m_camera.SetFollowActor(nullptr);
	m_world.DeleteTriggers();
	if (Physics::msSingleton)
		Physics::msSingleton->Destroy();
	m_world.SetLinePhysics(nullptr);
	m_linePhysics.reset();
	m_pad.reset();
	m_effectManager.reset();
	m_bonusManager.reset();
	m_textEffect.reset();
	Game::ReleaseAllResource();
	CCurrentLevel::RegisterCurrentLevel(nullptr);
	CCurrentLevel::ExitCurLevel();
}

bool TestLevelWorld::Load()
{
	m_world.Course() = LevelCourseValues::FromCurrentLevel();
	m_damageTable.ReadFromScript();
	std::string rulesError;
	if (!LevelRules::ReadFromScript(CCurrentLevel::m_curLevelId, m_rules, rulesError))
	{
		ADD_FAILURE() << "level table: " << rulesError;
		return false;
	}
	m_world.SetPieces().Declare(m_rules.setPieces);
	m_effectManager = std::make_unique<CEffectManager>();
	m_effectManager->SetLevel(this);
	m_bonusManager = std::make_unique<BonusManager>();
	m_bonusManager->SetLevel(this);
	m_textEffect = std::make_unique<AnimObject2D>();
	m_world.ForgetSpaceObjectManager();
	CSaveState::SaveGameCurLevel(CCurrentLevel::m_curLevelId);
	if (m_rules.worldStart)
		CAchievements::InitPlayers_Achievement(true, -1);

	const LevelLoadSteps steps(m_world);
	if (steps.LoadPickups(*m_bonusManager) == LevelLoadSteps::Pickups::FileFailed)
		return false;
	// The order is physics map, then triggers, which are handed the bonus manager, then actors;
	// the first failure skips the rest. Actors and triggers are bound only once both are there.
	if (!Physics::GetSingletonPtr()->Create(CCurrentLevel::m_curLevelPhyFile.c_str()) ||
	    !steps.LoadTriggers(m_bonusManager.get()) || !steps.LoadActors().Ok())
		return false;
	m_world.ActorTriggerBanded();
	steps.PlaceCamera(m_camera);
	if (!LevelLoadSteps::LoadEffects(*m_effectManager, m_rules.effectPools, *m_textEffect).Ok())
		return false;
	m_pad->Init();
	steps.NumberHeroes();
	CSaveState::LoadLevelData(true);
	CAchievements::InitAchivementLevel1upNum(0, 0);
	return true;
}

void TestLevelWorld::Update()
{
	const int ms = state_services::IntervalMs();
	const float dt = float(ms);
	m_ending.StartFrame(ms, m_world);
	if (m_ending.IsEnded())
		return;
	const LevelActorWorld::HeroTally heroes = m_world.CountHeroes();
	if (Course().type != LEVEL_TYPE_BUNGEE)
		m_world.TendHeroes(heroes, dt);
	// A request made earlier in this call is served now; one made during LevelFrame::Play waits
	// for the next Update.
	if (m_resetPending)
	{
		// As the level state once its death sequence is over: no hero with a
		// life left loses the level, otherwise it starts again.
		m_resetPending = false;
		// Without the count check a level with no heroes would match 0 == 0 and be lost. With two
		// heroes and one game over, 1 is not 2 and the level starts again.
		if (heroes.count > 0 && m_world.GetMainPlayerGameOverCount() == heroes.count)
		{
			EndLevel(CCurrentLevel::m_curLevelId, -1, false);
			return;
		}
		m_camera.SetCameraLockMode(0, {});
		LevelReset::Run(m_world, *m_bonusManager, m_resetKeepsProgress);
		m_resetKeepsProgress = false;
		LevelLoadSteps(m_world).PlaceCamera(m_camera);
	}
	LevelFrame::Play(
	    {m_world, m_camera, *m_bonusManager, *m_pad, *m_effectManager, *m_linePhysics, m_textEffect.get()},
	    {}, dt);
}

void TestLevelWorld::Draw() const
{
	Graphics* g = state_services::Gfx();
	if (!g)
		return;
	// The position is cut to whole units and Y is negated: a camera at (10.7, 20.3) gives (10,
	// -20).
	g->Start2DRender(std::trunc(m_camera.GetX()), std::trunc(-m_camera.GetY()));
	LevelFrame::DrawPlay(m_world, m_effectManager.get(), m_bonusManager.get());
	g->Flush2DCache();
	g->End2DRender();
}

bool TestLevelWorld::TakeStartPosition(zov::core::vector2df& out)
{
	if (!CCurrentLevel::GetStartPosition(out))
		return false;
	// The position is used up here, so it serves one start only.
	CCurrentLevel::CleanStartPosition();
	return true;
}

void TestLevelWorld::ResetLevel(bool keepProgress)
{
	// Only sets flags, so an actor can call it in the middle of a frame without the world being
	// reset under it. m_resetRequested stays set for the test to read, while Update clears
	// m_resetPending.
	m_resetRequested = true;
	m_resetPending = true;
	m_resetKeepsProgress = keepProgress;
}

CTrigger* TestLevelWorld::CreateTrigger(const TriggerRecord& record)
{
	return m_world.CreateTrigger(record, m_bonusManager.get());
}

zov::core::rect<float> TestLevelWorld::GetLevelArea() const
{
	// No scenery: the area is the fringes'.
	return LevelArea::Compute(m_rules.areaScale, nullptr, CCurrentLevel::m_curLevelRightFringe,
	                          CCurrentLevel::m_curLevelBottomFringe);
}

std::optional<CameraHero> TestLevelWorld::GetCameraHero(int index) const
{
	CActor* hero = GetMainPlayerActor(index);
	if (!hero)
		return std::nullopt;
	return CameraHero{hero->GetX(), hero->GetY(), hero->GetV().X, hero->IsFace2Right(), hero->IsDead()};
}

void TestLevelWorld::SetTextEffect(int animation)
{
	LevelTextEffect::Start(m_textEffect.get(), animation);
}

bool TestLevelWorld::HasTextEffectEnded() const
{
	return LevelTextEffect::HasEnded(m_textEffect.get());
}

CActor* TestLevelWorld::GetMainPlayerActor(int index) const
{
	return m_world.GetMainHero(index);
}

zov::core::rect<int> TestLevelWorld::GetActorColBoxInWorld(const CWorm* hero) const
{
	return hero ? const_cast<CWorm*>(hero)->GetActorColBoxInWorld() : zov::core::rect<int>();
}

int TestLevelWorld::GetHurtBoxDamagePercent() const
{
	// The first setting is the percentage; a level without settings gets 100.
	return CCurrentLevel::m_curLevelSettings ? CCurrentLevel::m_curLevelSettings[0] : 100;
}

float TestLevelWorld::GetWormJumpSpeedModifier() const
{
	return float(CCurrentLevel::m_curLevelWormJumpSpeedModifierX);
}

std::vector<std::string> TestLevelWorld::GetBaxTexturesNames() const
{
	return CCurrentLevel::m_curLevelBaxTexturesNames;
}

void TestLevelWorld::PlayEffect(int type, float x, float y)
{
	// Before Load there is no effect manager and the call does nothing, as when no effect comes
	// back for the type.
	if (m_effectManager)
		if (CEffect* effect = m_effectManager->GetEffect(static_cast<CEffect::RQ_EFFECT_TYPE>(type)))
			effect->Play(x, y, 0.f, 0);
}

void TestLevelWorld::BonusAction(int kind, int x, int y, CWorm* hero)
{
	stBonus bonus{kind, x, y, 1};
	if (m_bonusManager)
		m_bonusManager->BonusAction(bonus, hero, true);
}
} // namespace qm_test
