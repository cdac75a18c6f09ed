/*
 * Runs the actors and triggers of a level from loading to release. LoadActor builds an actor from
 * its record and files it in m_actors, which owns it; the heroes, the rival, the puppy and the
 * space object manager are only looked up there through extra pointers or an index. Each frame
 * UpdateActors derives m_activeActors from that list, updates those actors and then the triggers.
 * Play is entered and left through ActivateActor and InActivateActor, which keep the physics world
 * in step. Hero slots and rebirth timers share one index, so both lists must change together.
 */
#include "GameState/Level/LevelActorWorld.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Framework/ActorClasses.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Space/SpaceActorFactory.h"
#include "AI/Trigger/CTriggerFactory.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/LevelData/ActorRecord.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/CSaveState.h"
#include "GameState/Level/ActorSysFlags.h"

#include <algorithm>

void LevelActorWorld::ForgetEditorPick()
{
	if (m_onListChange)
		m_onListChange();
}

// The order matters: activation rebuilds the active list first, so an actor that comes near is
// updated in the same frame, and the triggers run last, after the actors have moved and the
// rebirth points are stored.
void LevelActorWorld::UpdateActors(float cameraX, float cameraY)
{
	CheckAndActivateActors(cameraX, cameraY);
	// By index: an update may rebuild the list (GetActiveActorList).
	for (std::size_t i = 0; i < m_activeActors.size(); ++i)
		m_activeActors[i]->Update();
	CheckAndInActivateActors(cameraX, cameraY);
	for (const CWormBase* hero : m_mainPlayers)
		if (hero->m_bActive && hero->GetHP() > 0)
			m_setPieces.PassRegionsAt(hero->GetX(), hero->GetY());
	StoreRebirthPoints();
	for (CTrigger* t : m_triggers)
		if (CheckCanUpdateTrigger(t))
			t->Update();
}

void LevelActorWorld::ResetActors()
{
	InactivateAll();
	for (CActor* a : m_actors)
		a->Reset();
	for (CTrigger* t : m_triggers)
		if (t->IsResettable())
			t->Reset();
}

void LevelActorWorld::RestartHeroes(bool keepProgress)
{
	for (int i = 0; i < GetMainPlayerCount(); ++i)
	{
		CWormBase* hero = m_mainPlayers[i];
		if (!keepProgress)
		{
			CSaveState::ResetPlayerData(i);
			hero->SetLives(CWorm::kStartLives);
			ActivateActor(hero, true);
		}
		else if (hero->GetLives() > 0)
		{
			// The check point is loaded after activation, so activation cannot overwrite what it
			// restores; a hero with 3 lives returns with 2.
			hero->SetLives(hero->GetLives() - 1);
			ActivateActor(hero, true);
			CSaveState::LoadCheckPoint(hero->GetPlayerIndex());
		}
	}
}

LevelActorWorld::HeroTally LevelActorWorld::CountHeroes() const
{
	HeroTally tally;
	tally.count = GetMainPlayerCount();
	for (const CWormBase* hero : m_mainPlayers)
	{
		if (hero->m_bActive)
			++tally.alive;
		if (hero->m_bActive || hero->GetLives() > 0)
			++tally.inGame;
	}
	return tally;
}

bool LevelActorWorld::TakeGunSoundTurn()
{
	if (m_gunSoundCoolDown != 0)
		return false;
	m_gunSoundCoolDown = 3;
	return true;
}

IMainPlayer* LevelActorWorld::GetMainPlayer(int index)
{
	return GetMainHero(index);
}

void LevelActorWorld::ResetDepthOrder(bool race)
{
	m_depthOrder = ActorDepthOrder(race);
	m_depthOrder.Reset();
}

void LevelActorWorld::SortByDepth()
{
	if (m_depthSortOn)
	{
		m_depthSorted.clear();
		for (CActor* a : m_activeActors)
		{
			// Inserting before the first depth that is not smaller keeps the depths ascending and
			// puts a later actor ahead of its equals: depths 3, 1, 3 of actors A, B, C give B, C,
			// A.
			const auto at =
			    std::lower_bound(m_depthSorted.begin(), m_depthSorted.end(), a,
			                     [](const CActor* x, const CActor* y) { return x->m_fDepth < y->m_fDepth; });
			m_depthSorted.insert(at, a);
		}
	}
}

void LevelActorWorld::TendHeroes(const HeroTally& heroes, float dt)
{
	if (heroes.alive > 0)
		UpdateRebirthTimers(dt);
	else if (heroes.count > 0 && m_pLevel)
		m_pLevel->ResetLevel(heroes.inGame > 0);
}

// A hero last seen in play has 500 on his timer; with dt 20, the 25th call that finds him out of
// play reaches 0 and calls PlayerRebirth, which does nothing for a hero without lives.
void LevelActorWorld::UpdateRebirthTimers(float dt)
{
	for (int i = 0; i < GetMainPlayerCount(); ++i)
	{
		if (m_mainPlayers[i]->m_bActive)
			m_rebirthTimers[i] = 500.f;
		else if ((m_rebirthTimers[i] -= dt) <= 0.f)
			PlayerRebirth(i);
	}
}

void LevelActorWorld::ReplayRound()
{
	InactivateAll();
	for (CActor* a : m_actors)
		if (!IsMainPlayer(a))
			a->Reset();
	for (CWormBase* hero : m_mainPlayers)
	{
		// The finished mark is read before Reset can change it. A hero without lives pays nothing
		// but still enters the round.
		if (hero->m_bFinished && hero->GetLives() > 0)
			hero->SetLives(hero->GetLives() - 1);
		hero->Reset();
		ActivateActor(hero, true);
	}
}

void LevelActorWorld::DeleteTriggers()
{
	for (CTrigger* t : m_triggers)
		delete t;
	m_triggers.clear();
}

// True means only that loading may go on: a class that is not built, or a course object that could
// not be created, also returns true without an actor.
bool LevelActorWorld::LoadActor(const ActorRecord& record)
{
	const uint16_t flags = static_cast<uint16_t>(record.words[ActorRecord::EX_FLAGS]);
	const int classId = record.words[ActorRecord::CLASS_ID];
	const ActorRole role = ActorClasses::RoleOf(classId);
	// A race's course objects come from its manager's pool (none without one).
	const bool course = role == ActorRole::RaceCourse;
	if (!course && !ActorClasses::Builds(classId))
		return true;
	if (!m_pLevel)
		return false;
	// Whatever the actor builds as it starts lives in this level too.
	const CActor::BuiltIn building(m_pLevel);
	CActor* actor = course
	                    ? SpaceActorFactory::CreateCourseActor(GetSpaceObjectManager(), record.words.data())
	                    : ActorClasses::Create(classId, *m_pLevel);
	if (!actor)
		return true;
	actor->SetLevel(m_pLevel);
	if (!actor->Init(record.words.data()) || !actor->LoadRes())
	{
		LogError("level %ls: actor %d of class %d cannot be loaded",
		         CLevelTable::GetLevelName(CCurrentLevel::m_curLevelId), record.words[ActorRecord::ID],
		         classId);
		delete actor;
		return false;
	}
	if (actor->m_nKillScore != 0)
		++CCurrentLevel::m_curLevelEnemyCount[classId];
	// The check is forced because this hero is not counted yet: for the first one the unforced
	// player count is 0, and no flags pass with 0 players. A hero whose flags fail is still filed,
	// just without a slot.
	if (role == ActorRole::Hero && CheckFlagCanActivateActor(flags, true))
	{
		m_mainPlayers.push_back(static_cast<CWormBase*>(actor));
		m_rebirthTimers.push_back(0.f);
		ActivateActor(actor, true);
	}
	// Children become list entries of their own, so they are updated like other actors and
	// ReleaseAllActors frees them; the parent must not.
	for (CActor* child : actor->m_ChildActors)
		FileActor(child);
	FileActor(actor);
	if (role == ActorRole::RaceRival)
		m_rivalRacer = actor;
	else if (role == ActorRole::Puppy)
		m_puppy = actor;
	else if (role == ActorRole::RaceManager)
	{
		// Where the manager landed: children and the depth order move it.
		const auto it = std::find(m_actors.begin(), m_actors.end(), actor);
		m_spaceObjectManagerIndex = int(it - m_actors.begin());
	}
	return true;
}

// The manager is kept by index, so an insertion at or before it must shift that index: with the
// manager at 4, an actor landing at 4 moves it to 5, one landing at 5 does not.
void LevelActorWorld::FileActor(CActor* actor)
{
	const std::size_t at =
	    m_depthOrder.File(m_actors, actor, actor->m_fDepth, [](const CActor* a) { return a->m_fDepth; });
	// Actors filed before the space object manager move it back.
	if (m_spaceObjectManagerIndex >= 0 && at <= std::size_t(m_spaceObjectManagerIndex))
		++m_spaceObjectManagerIndex;
	ForgetEditorPick();
}

void LevelActorWorld::ActorTriggerBanded()
{
	for (CActor* actor : m_actors)
	{
		for (const int id : actor->GetBandTriggerIDs())
		{
			// An id no trigger carries binds nothing.
			const auto it = std::find_if(m_triggers.begin(), m_triggers.end(),
			                             [id](const CTrigger* t) { return t->GetId() == id; });
			if (it != m_triggers.end())
				actor->BandTrigger(*it);
		}
	}
}

// Needs a hero out of play with a life left, and takes that life. The rebirth point is loaded
// last, so neither Rebirth nor activation can overwrite what it restores.
void LevelActorWorld::PlayerRebirth(int i)
{
	if (i < 0 || i >= GetMainPlayerCount())
		return;
	CWormBase* hero = m_mainPlayers[i];
	if (hero->m_bActive || hero->GetLives() <= 0)
		return;
	hero->SetLives(hero->GetLives() - 1);
	InActivateActor(hero);
	hero->Rebirth();
	ActivateActor(hero, true);
	CSaveState::LoadRebirthPoint(i);
}

// Unforced, the players counted are the heroes not yet game over, so an object whose low bits are
// 1 stops passing once one of two heroes is out for good. Forced, the course's maximum counts,
// whoever is playing.
bool LevelActorWorld::CheckFlagCanActivateActor(uint16_t flags, bool force) const
{
	const int players = force ? m_course.maxPlayers : GetMainPlayerCount() - GetMainPlayerGameOverCount();
	return ActorSysFlags::Passes(flags, players, CSaveState::GetDifficulty());
}

bool LevelActorWorld::CheckCanUpdateTrigger(const CTrigger* trigger) const
{
	return trigger && CheckFlagCanActivateActor(static_cast<uint16_t>(trigger->GetTriggerSysFlag()), false);
}

// An actor already in play is skipped, so it is added to physics once per activation. The
// collision box is set up first, and the actor joins physics only after Activate has run.
void LevelActorWorld::ActivateActor(CActor* actor, bool force)
{
	if (!actor || actor->m_bActive || !CheckFlagCanActivateActor(actor->GetActorSysFlag(), force))
		return;
	actor->InitActorColBox();
	actor->Activate();
	if (actor->HasCollision() && Physics::msSingleton && Physics::msSingleton->GetWorld())
		Physics::msSingleton->AddActor(actor);
}

// HasCollision must answer as it did at activation, or an actor added then would stay in the
// physics world.
void LevelActorWorld::InActivateActor(CActor* actor)
{
	if (!actor || !actor->m_bActive)
		return;
	actor->InActivate();
	if (actor->HasCollision() && Physics::msSingleton && Physics::msSingleton->GetWorld())
		Physics::msSingleton->RemoveActor(actor);
}

void LevelActorWorld::CheckAndActivateActors(float cameraX, float cameraY)
{
	for (CActor* a : m_actors)
		if (a->CheckActivate(cameraX, cameraY))
			ActivateActor(a, false);
	GetActiveActorList();
}

// The active list is not rebuilt here, so until the next GetActiveActorList it can still hold
// actors that have just left play.
void LevelActorWorld::CheckAndInActivateActors(float cameraX, float cameraY)
{
	for (CActor* a : m_actors)
		if (a->CheckInActivate(cameraX, cameraY))
			InActivateActor(a);
}

const std::vector<CActor*>& LevelActorWorld::GetActiveActorList()
{
	m_activeActors.clear();
	for (CActor* a : m_actors)
		if (a->m_bActive)
			m_activeActors.push_back(a);
	return m_activeActors;
}

void LevelActorWorld::InactivateAll()
{
	m_activeActors.clear();
	m_depthSorted.clear();
	for (CActor* a : m_actors)
		InActivateActor(a);
}

void LevelActorWorld::ReleaseAllActors()
{
	m_activeActors.clear();
	m_depthSorted.clear();
	for (CWormBase* hero : m_mainPlayers)
		InActivateActor(hero);
	m_mainPlayers.clear();
	m_rebirthTimers.clear();
	// Every actor leaves play before any is freed: leaving may still ask
	// another (a race object its manager).
	for (CActor* a : m_actors)
	{
		InActivateActor(a);
		if (m_linePhysics)
			m_linePhysics->RemoveActor(a);
	}
	for (CActor* a : m_actors)
		delete a;
	m_actors.clear();
	ForgetEditorPick();
	m_rivalRacer = m_puppy = nullptr;
	m_spaceObjectManagerIndex = -1;
}

bool LevelActorWorld::RemoveActor(CActor* actor)
{
	const auto it = std::find(m_actors.begin(), m_actors.end(), actor);
	if (!actor || it == m_actors.end())
		return false;
	// The hook and the actor's leaving run between the search and the erase; neither may change
	// m_actors, or the iterator goes stale.
	ForgetEditorPick();
	InActivateActor(actor);
	const int index = int(it - m_actors.begin());
	m_actors.erase(it);
	std::erase(m_activeActors, actor);
	std::erase(m_depthSorted, actor);
	for (std::size_t i = 0; i < m_mainPlayers.size(); ++i)
		if (m_mainPlayers[i] == actor)
		{
			m_mainPlayers.erase(m_mainPlayers.begin() + std::ptrdiff_t(i));
			m_rebirthTimers.erase(m_rebirthTimers.begin() + std::ptrdiff_t(i));
			break;
		}
	if (m_rivalRacer == actor)
		m_rivalRacer = nullptr;
	if (m_puppy == actor)
		m_puppy = nullptr;
	// With the manager at 4, removing the actor at 2 leaves it at 3.
	if (m_spaceObjectManagerIndex == index)
		m_spaceObjectManagerIndex = -1;
	else if (m_spaceObjectManagerIndex > index)
		--m_spaceObjectManagerIndex;
	return true;
}

CActor* LevelActorWorld::GetSpaceObjectManager() const
{
	return m_spaceObjectManagerIndex >= 0 && std::size_t(m_spaceObjectManagerIndex) < m_actors.size()
	           ? m_actors[m_spaceObjectManagerIndex]
	           : nullptr;
}

CWormBase* LevelActorWorld::GetMainHero(int i) const
{
	return i >= 0 && i < GetMainPlayerCount() ? m_mainPlayers[i] : nullptr;
}

void LevelActorWorld::HandKeys(const std::optional<KeySnapshot>& keys)
{
	for (CWormBase* hero : m_mainPlayers)
		hero->TakeKeys(keys);
}

CWorm* LevelActorWorld::GetMainWorm(int i) const
{
	return dynamic_cast<CWorm*>(GetMainHero(i));
}

bool LevelActorWorld::IsMainPlayer(const CActor* actor) const
{
	return std::find(m_mainPlayers.begin(), m_mainPlayers.end(), actor) != m_mainPlayers.end();
}

bool LevelActorWorld::IsMainPlayerAlive(int i) const
{
	const CWormBase* hero = GetMainHero(i);
	return hero && hero->m_bActive;
}

// Here n counts only heroes in play: with slot 0 out and slot 1 in, 0 gives slot 1, while 1 finds
// nobody and falls back to slot 0. The result can so be a hero out of play, and is null only
// without heroes.
CWormBase* LevelActorWorld::GetMainPlayerAlive(int n) const
{
	for (CWormBase* hero : m_mainPlayers)
		if (hero->m_bActive && n-- == 0)
			return hero;
	return GetMainHero(0);
}

int LevelActorWorld::GetMainPlayerAliveCount() const
{
	return int(std::count_if(m_mainPlayers.begin(), m_mainPlayers.end(),
	                         [](const CWormBase* h) { return h->m_bActive; }));
}

bool LevelActorWorld::IsMainPlayerGameOver(int i) const
{
	const CWormBase* hero = GetMainHero(i);
	return !hero || (!hero->m_bActive && hero->GetLives() < 1);
}

int LevelActorWorld::GetMainPlayerGameOverCount() const
{
	int count = 0;
	for (int i = 0; i < GetMainPlayerCount(); ++i)
		count += IsMainPlayerGameOver(i) ? 1 : 0;
	return count;
}

// Compares squared distances over the axes chosen by orientation: with NEAR_X alone, an actor at x
// 100 picks the hero at 90 (100) over the one at 130 (900), whatever their y. Equal distances keep
// the lower slot, and with nobody in play slot 0 is returned.
CWormBase* LevelActorWorld::GetNearestMainPlayer(const CActor* actor, int orientation) const
{
	if (m_mainPlayers.empty() || !actor)
		return m_mainPlayers.empty() ? nullptr : m_mainPlayers[0];
	CWormBase* nearest = nullptr;
	float best = 0.f;
	for (CWormBase* hero : m_mainPlayers)
	{
		if (!hero->m_bActive)
			continue;
		const float dx = (orientation & IActorLevel::NEAR_X) ? actor->GetX() - hero->GetX() : 0.f;
		const float dy = (orientation & IActorLevel::NEAR_Y) ? actor->GetY() - hero->GetY() : 0.f;
		const float d = dx * dx + dy * dy;
		if (!nearest || d < best)
		{
			nearest = hero;
			best = d;
		}
	}
	return nearest ? nearest : m_mainPlayers[0];
}

// The release passes ownership to the caller, who can hand the trigger to TakeTrigger or
// AddTrigger. The spawn callback captures this world, so it must not run after the world is gone.
CTrigger* LevelActorWorld::CreateTrigger(const TriggerRecord& record, BonusManager* bonuses)
{
	return CTriggerFactory::Create(record, {bonuses, [this](const ActorRecord& a) { LoadActor(a); }})
	    .release();
}

// The trigger keeps its own id and the counter is not raised; SetLargestTriggerId has to cover
// such ids, or AddTrigger could give one out twice.
void LevelActorWorld::TakeTrigger(CTrigger* trigger)
{
	if (trigger)
		trigger->SetLevel(m_pLevel);
	m_triggers.push_back(trigger);
}

void LevelActorWorld::AddTrigger(CTrigger* trigger)
{
	if (!trigger)
		return;
	trigger->SetId(++m_largestTriggerId);
	trigger->SetLevel(m_pLevel);
	trigger->debug_ResetLinkerPinPos();
	m_triggers.push_back(trigger);
}

void LevelActorWorld::RemoveTrigger(CTrigger* trigger)
{
	const auto it = std::find(m_triggers.begin(), m_triggers.end(), trigger);
	if (it == m_triggers.end())
		return;
	m_triggers.erase(it);
	for (CActor* actor : m_actors)
	{
		// Dropping the id as well as the pointer keeps a later ActorTriggerBanded from binding the
		// actor to another trigger with that id.
		actor->ForgetTrigger(trigger);
		actor->UnBandTriggerID(trigger->GetId());
	}
}

void LevelActorWorld::debug_SetClassKillScore(int classId, int score)
{
	for (CActor* actor : m_actors)
		if (actor->m_nClassID == classId)
		{
			actor->m_Params[ActorRecord::KILLSCORE] = static_cast<short>(score);
			actor->m_nKillScore = std::max(score, 0);
		}
}

void LevelActorWorld::ReplaceTriggers(std::vector<CTrigger*> triggers, int largestId)
{
	for (CTrigger* t : m_triggers)
	{
		// Actors must drop the pointer before the delete. Their trigger ids are not unbound here,
		// because ActorTriggerBanded uses them below to find the new triggers.
		for (CActor* actor : m_actors)
			actor->ForgetTrigger(t);
		delete t;
	}
	m_triggers = std::move(triggers);
	for (CTrigger* t : m_triggers)
		if (t)
			t->SetLevel(m_pLevel);
	m_largestTriggerId = largestId;
	ActorTriggerBanded();
}

void LevelActorWorld::StoreRebirthPoints()
{
	// A hero that dies comes back where his partner last stood safely.
	const int n = GetMainPlayerCount();
	if (n < 2)
		return;
	for (int i = 0; i < n; ++i)
	{
		MAINPLAYER_REBIRTH_POINT point;
		if (GetMainHero(i)->CreateRebirthPointData(&point, false))
			CSaveState::SaveRebirthPoint((i + 1) % n, &point);
	}
}

void LevelActorWorld::KillMainPlayer(int index)
{
	if (CWormBase* hero = GetMainHero(index))
	{
		// Out of play; the level's death sequence follows.
		hero->SetHP(0);
		// ReplayRound reads this mark to take a life.
		hero->m_bFinished = true;
		InActivateActor(hero);
	}
}

// An empty slot or a hero that is no CBungeeWorm gives the struct's default values.
BungeeHeroInfo LevelActorWorld::GetBungeeHeroInfo(int index) const
{
	BungeeHeroInfo info;
	if (const auto* hero = dynamic_cast<const CBungeeWorm*>(GetMainHero(index)))
	{
		info.ropeMarker = hero->RopeMode();
		info.cameraOffsetY = hero->CameraOffset();
		info.ropeDamage = hero->RopeDamage();
		info.halfCut = hero->IsHalfCut();
		info.activity = hero->EndTime();
		info.gameOver = IsMainPlayerGameOver(index);
	}
	return info;
}
