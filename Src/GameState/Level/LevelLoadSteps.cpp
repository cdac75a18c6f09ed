/*
 * Fills the actor world from the current level's pickup, trigger and layer files, then sets up the
 * camera, the effect pools and the hero numbers. The steps share the world given to the
 * constructor and report failure through their results. The actors must be loaded before the
 * camera is placed and the heroes numbered, since both steps look the heroes up in the world.
 */
#include "GameState/Level/LevelLoadSteps.h"

#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Hero/WormBase.h"
#include "AI/Space/SpaceActorFactory.h"
#include "Common/ErrorLog.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"
#include "Game/Game.h"
#include "Game/LevelData/LevelFileLoader.h"
#include "Game/Root.h"
#include "GameState/Level/LevelActorWorld.h"
#include "Utility/AnimObject2D.h"
#include "ZovDevice.h"

namespace
{
LevelFileLoader CurrentLevelFileLoader()
{
	zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
	return LevelFileLoader(device ? device->getFileSystem() : nullptr, LogError);
}
} // namespace

LevelLoadSteps::Pickups LevelLoadSteps::LoadPickups(BonusManager& bonuses) const
{
	// The file is read into a list first, so nothing is added to the manager unless both the file
	// and the sprite bank load.
	std::vector<BonusFile::Pickup> pickups;
	if (!CurrentLevelFileLoader().LoadPickups(CCurrentLevel::m_curLevelBonusFile.c_str(), pickups))
		return Pickups::FileFailed;
	if (!bonuses.Init())
		return Pickups::NoBank;
	for (const BonusFile::Pickup& p : pickups)
		bonuses.Add({p.classId, p.x, p.y, 1});
	return Pickups::Loaded;
}

bool LevelLoadSteps::LoadTriggers(BonusManager* bonuses) const
{
	std::vector<TriggerRecord> records;
	// The loader starts from the world's largest trigger id and may change it; the result is
	// stored even when the load fails.
	int largestId = m_world.GetLargestTriggerId();
	const bool loaded = CurrentLevelFileLoader().LoadTriggers(CCurrentLevel::m_curLevelTriggersFile.c_str(),
	                                                          records, largestId);
	m_world.SetLargestTriggerId(largestId);
	if (!loaded)
		return false;
	// Triggers are built only after the whole file has been read, so a failed load adds none to
	// the world.
	for (const TriggerRecord& r : records)
		m_world.TakeTrigger(m_world.CreateTrigger(r, bonuses));
	return true;
}

LevelLoadSteps::Actors LevelLoadSteps::LoadActors() const
{
	// The pools and the depth order are reset before the first record reaches the world, so
	// loading starts from a fresh state.
	Game::ResetActorPools();
	const bool race = CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE;
	m_world.ResetDepthOrder(race);
	Actors actors;
	actors.fileLoaded = CurrentLevelFileLoader().LoadActors(CCurrentLevel::m_curLevelLayerFile.c_str(),
	                                                        [this](const ActorRecord& record)
	                                                        { return m_world.LoadActor(record); });
	// Checked after the load because the space objects and the rival come from the world the
	// records have just filled.
	if (race)
		actors.raceFault =
		    SpaceActorFactory::CheckRace(m_world.GetSpaceObjectManager(), m_world.GetRivalRacer());
	return actors;
}

void LevelLoadSteps::PlaceCamera(Camera& camera) const
{
	// Stops a shake still running, whatever the level type.
	camera.ShakeMe(Camera::SHAKE_NONE);
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_SPACE_RACE)
	{
		camera.SetPosition(0.f, 0.f);
		camera.SetCameraMode(Camera::MODE_STATIC);
		m_world.SetDepthSortOn(true);
	}
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
	{
		camera.SetPosition(800.f, 350.f);
		camera.SetCameraMode(Camera::MODE_BUNGEE);
	}
	else
	{
		// Without a first hero the camera keeps its position, but it still gets the follow mode.
		if (CWormBase* hero = m_world.GetMainHero(0))
			camera.SetPosition(hero->GetX(), hero->GetY());
		camera.SetCameraMode(Camera::MODE_FOLLOW);
		m_world.SetDepthSortOn(false);
	}
}

LevelLoadSteps::Effects LevelLoadSteps::LoadEffects(CEffectManager& effects,
                                                    const std::vector<int>& levelPools,
                                                    AnimObject2D& textEffect)
{
	using E = CEffect::RQ_EFFECT_TYPE;
	// These five are pushed for every level and come first, so a failure among them is reported
	// before the level's own pools are tried.
	std::vector<E> pools = {E::EFFECT_SHOOT, E::EFFECT_BONUS, E::EFFECT_SMOKE, E::EFFECT_DIE, E::EFFECT_DUST};
	for (int type : levelPools)
		pools.push_back(static_cast<E>(type));
	Effects loaded;
	for (E type : pools)
		if (!effects.Push(type))
		{
			// Loading stops at the first pool that fails; textLoaded keeps its default of true, so
			// the caller can tell the two failures apart.
			loaded.failedPool = int(type);
			return loaded;
		}
	if (!textEffect.Load("data/2d/font_big.celpack"))
	{
		loaded.textLoaded = false;
		return loaded;
	}
	// Loaded but neither running nor visible until LevelTextEffect::Start sets both flags.
	textEffect.m_bAnimating = false;
	textEffect.m_bVisible = false;
	return loaded;
}

void LevelLoadSteps::NumberHeroes() const
{
	// The index is the hero's place in the world's main player list, so numbering must wait until
	// that list is complete.
	for (std::size_t i = 0; i < m_world.GetMainPlayers().size(); ++i)
	{
		m_world.GetMainPlayers()[i]->SetPlayerIndex(int(i));
		m_world.GetMainPlayers()[i]->SetLocalPlayer(true);
	}
}
