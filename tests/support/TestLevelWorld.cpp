#include "TestLevelWorld.h"

#include "3D/Graphics.h"
#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Hero/CWorm.h"
#include "AI/Space/SpaceActorFactory.h"
#include "AI/Trigger/CTriggerFactory.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Common/IPhonePad.h"
#include "Common/Input/KeyRoute.h"
#include "Common/LangMgr.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Game.h"
#include "Game/LevelData/LevelFileLoader.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "Game/StateServices.h"
#include "GameState/Level/LevelArea.h"
#include "Utility/AnimObject2D.h"
#include "ZovDevice.h"

#include <cmath>

namespace qm_test
{
namespace
{
LevelFileLoader WorldFileLoader()
{
	zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
	return LevelFileLoader(device ? device->getFileSystem() : nullptr, LogError);
}
} // namespace

TestLevelWorld::TestLevelWorld() : m_camera(nullptr)
{
	CCurrentLevel::EnterNextLevel();
	m_camera.SetLevel(this);
	m_world.SetLevel(this);
	if (CCurrentLevel::m_curLevelCameraTargetOffsetY != 0)
		m_camera.m_targetOffsetY = -float(CCurrentLevel::m_curLevelCameraTargetOffsetY);
	CCurrentLevel::RegisterCurrentLevel(nullptr, &m_world);
	m_linePhysics = std::make_unique<CLinePhysics>([this] { return m_camera.GetCameraRect(); });
	m_world.SetLinePhysics(m_linePhysics.get());
	m_pad = std::make_unique<IPhonePad>();
	KeyRoute::ReleaseAllKeys();
}

TestLevelWorld::~TestLevelWorld()
{
	CSaveState::CleanRebirthPointData();
	CSaveState::CleanCheckPointData(-1);
	if (CCurrentLevel::m_nextLevelId == -1)
		CCurrentLevel::CleanStartPosition();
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
	m_damageTable.ReadFromScript();
	std::string rulesError;
	if (!LevelRules::ReadFromScript(CCurrentLevel::m_curLevelId, m_rules, rulesError))
	{
		ADD_FAILURE() << "level table: " << rulesError;
		return false;
	}
	m_effectManager = std::make_unique<CEffectManager>();
	m_effectManager->SetLevel(this);
	m_bonusManager = std::make_unique<BonusManager>();
	m_bonusManager->SetLevel(this);
	m_textEffect = std::make_unique<AnimObject2D>();
	m_world.ForgetSpaceObjectManager();
	CSaveState::SaveGameCurLevel(CCurrentLevel::m_curLevelId);
	if (m_rules.worldStart)
		CAchievements::InitPlayers_Achievement(true, -1);

	std::vector<BonusFile::Pickup> pickups;
	if (!WorldFileLoader().LoadPickups(CCurrentLevel::m_curLevelBonusFile.c_str(), pickups))
		return false;
	if (m_bonusManager->Init())
		for (const BonusFile::Pickup& p : pickups)
			m_bonusManager->Add({p.classId, p.x, p.y, 1});
	if (!Physics::GetSingletonPtr()->Create(CCurrentLevel::m_curLevelPhyFile.c_str()) || !LoadTriggers() ||
	    !LoadActors())
		return false;
	m_world.ActorTriggerBanded();
	PlaceCamera();

	using E = CEffect::RQ_EFFECT_TYPE;
	std::vector<E> pools = {E::EFFECT_SHOOT, E::EFFECT_BONUS, E::EFFECT_SMOKE, E::EFFECT_DIE, E::EFFECT_DUST};
	for (int type : m_rules.effectPools)
		pools.push_back(static_cast<E>(type));
	for (E type : pools)
		if (!m_effectManager->Push(type))
			return false;
	if (!m_textEffect->Load("data/2d/font_big.celpack"))
		return false;
	m_textEffect->m_bAnimating = false;
	m_textEffect->m_bVisible = false;
	m_pad->Init();
	for (std::size_t i = 0; i < m_world.GetMainPlayers().size(); ++i)
	{
		m_world.GetMainPlayers()[i]->SetPlayerIndex(int(i));
		m_world.GetMainPlayers()[i]->SetLocalPlayer(true);
	}
	CSaveState::LoadLevelData(true);
	CAchievements::InitAchivementLevel1upNum(0, 0);
	return true;
}

bool TestLevelWorld::LoadTriggers()
{
	std::vector<TriggerRecord> records;
	int largestId = m_world.GetLargestTriggerId();
	const bool loaded =
	    WorldFileLoader().LoadTriggers(CCurrentLevel::m_curLevelTriggersFile.c_str(), records, largestId);
	m_world.SetLargestTriggerId(largestId);
	if (!loaded)
		return false;
	for (const TriggerRecord& r : records)
		m_world.TakeTrigger(CreateTrigger(r));
	return true;
}

bool TestLevelWorld::LoadActors()
{
	Game::ResetActorPools();
	const bool race = CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE;
	m_world.ResetDepthOrder(race);
	const bool ok =
	    WorldFileLoader().LoadActors(CCurrentLevel::m_curLevelLayerFile.c_str(),
	                                 [this](const ActorRecord& record) { return m_world.LoadActor(record); });
	return ok && !(race && SpaceActorFactory::CheckRace(GetSpaceObjectManager(), GetRivalRacer()));
}

void TestLevelWorld::PlaceCamera()
{
	m_camera.ShakeMe(Camera::SHAKE_NONE);
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE)
	{
		m_camera.SetPosition(0.f, 0.f);
		m_camera.SetCameraMode(Camera::MODE_STATIC);
		m_world.SetDepthSortOn(true);
	}
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
	{
		m_camera.SetPosition(800.f, 350.f);
		m_camera.SetCameraMode(Camera::MODE_BUNGEE);
	}
	else
	{
		if (CWormBase* hero = GetMainHero(0))
			m_camera.SetPosition(hero->GetX(), hero->GetY());
		m_camera.SetCameraMode(Camera::MODE_FOLLOW);
		m_world.SetDepthSortOn(false);
	}
}

void TestLevelWorld::Update()
{
	const int ms = state_services::IntervalMs();
	const float dt = float(ms);
	if (!m_ended)
		CCurrentLevel::m_mainLevelTimeForRecord += ms;
	if (m_flyAwayParam != -1)
		SendExitNotice();
	if (m_ended)
		return;
	const LevelActorWorld::HeroTally heroes = m_world.CountHeroes();
	if (CCurrentLevel::m_curLevelType != LEVEL_TYPE_BUNGEE)
	{
		if (heroes.alive > 0)
			m_world.UpdateRebirthTimers(dt);
		else if (heroes.count > 0)
			ResetLevel(heroes.inGame > 0);
	}
	m_bonusManager->Update(dt);
	m_pad->Update();
	m_effectManager->Update(dt);
	m_world.HandKeys(KeyRoute::FrameKeys());
	m_world.UpdateActors(m_camera.GetX(), m_camera.GetY());
	m_world.SortByDepth();
	if (Physics::msSingleton && Physics::msSingleton->GetWorld())
		Physics::msSingleton->Update();
	m_linePhysics->Update();
	m_camera.Update();
	if (m_textEffect->m_bAnimating)
	{
		if (m_textEffect->HasEnded())
			m_textEffect->m_bAnimating = m_textEffect->m_bVisible = false;
		else
			m_textEffect->Update(dt);
	}
}

void TestLevelWorld::Draw() const
{
	Graphics* g = state_services::Gfx();
	if (!g)
		return;
	g->Start2DRender(std::trunc(m_camera.GetX()), std::trunc(-m_camera.GetY()));
	for (CActor* a : m_world.GetDrawOrder())
		a->Draw();
	if (m_effectManager)
		m_effectManager->Draw();
	if (m_bonusManager)
		m_bonusManager->Draw();
	g->Flush2DCache();
	g->End2DRender();
}

void TestLevelWorld::EndLevel(int nextLevelId, int flyAwayParam, bool won)
{
	m_won = won;
	if (flyAwayParam == -1)
		m_ended = true;
	m_flyAwayParam = flyAwayParam;
	CCurrentLevel::m_nextLevelId = nextLevelId;
}

void TestLevelWorld::SendExitNotice()
{
	bool sent = false;
	for (int i = 0; i < GetMainPlayerCount(); ++i)
	{
		CWorm* hero = GetMainWorm(i);
		if (IsMainPlayerGameOver(i) || !hero || hero->IsFlyAway())
			continue;
		RQ_MESSAGE_PACK notice;
		notice.nTag = static_cast<RQ_MESSAGE_TAG>(1);
		notice.nKind = RQ_MESSAGE_KIND_EXIT_LEVEL;
		notice.nParam1 = m_flyAwayParam;
		hero->ReceiveMsg(notice);
		sent = true;
	}
	if (!sent)
	{
		m_ended = true;
		m_flyAwayParam = -1;
	}
}

CTrigger* TestLevelWorld::CreateTrigger(const TriggerRecord& record)
{
	return CTriggerFactory::Create(
	           record, {m_bonusManager.get(), [this](const ActorRecord& a) { m_world.LoadActor(a); }})
	    .release();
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
	if (!m_textEffect)
		return;
	m_textEffect->m_bAnimating = m_textEffect->m_bVisible = true;
	m_textEffect->SetAnimation(int(LangMgr::GetLangId()) + animation, 1, true);
}

bool TestLevelWorld::HasTextEffectEnded() const
{
	return !m_textEffect || m_textEffect->HasEnded();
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
