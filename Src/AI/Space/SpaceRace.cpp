/*
 * Looks up the race's actors and clock afresh on each call and keeps no state of its own. Actors
 * pass through dynamic_cast, so one of another class counts as missing. The view index lives in
 * the manager: set without one, it is lost and reads back as 0.
 */
#include "AI/Space/SpaceRace.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceRaceTuning.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Game.h"
#include "Game/Root.h"

namespace
{
UniqueTimer* Timer()
{
	// The root and the application are each tested, so the clock may be asked for before either
	// exists.
	Root* root = Root::msSingleton;
	CApplication* app = root ? root->GetApplication() : nullptr;
	return app ? app->GetTimer() : nullptr;
}
} // namespace

namespace SpaceRace
{
bool IsRaceLevel(const IActorLevel* level)
{
	return LevelTypeOf(level) == kRaceLevelType;
}

int HeroCount(const IActorLevel* level)
{
	return level ? level->GetMainPlayerCount() : 0;
}

CFlyWorm* Hero(const IActorLevel* level, int i)
{
	return level ? dynamic_cast<CFlyWorm*>(level->GetMainHero(i)) : nullptr;
}

CSpaceGorVane* Rival(const IActorLevel* level)
{
	return level ? dynamic_cast<CSpaceGorVane*>(level->GetRivalRacer()) : nullptr;
}

CSpaceObjectManager* Manager(const IActorLevel* level)
{
	return level ? dynamic_cast<CSpaceObjectManager*>(level->GetSpaceObjectManager()) : nullptr;
}

CSpaceHUDObject* Hud(const IActorLevel* level)
{
	CSpaceObjectManager* manager = Manager(level);
	return manager ? manager->GetHud() : nullptr;
}

float Finish(const IActorLevel* level, const CSpaceRaceTuning& own)
{
	const CSpaceObjectManager* manager = Manager(level);
	// A whole distance of -37000 puts the finish at -370000, negative like the forward speeds.
	return (manager ? manager->GetWholeDistance() : own.wholeDistance) * 10.f;
}

float GetCameraPos(const IActorLevel* level, int i)
{
	const CFlyWorm* hero = Hero(level, i);
	// Flying forward lowers the distance, so adding 500 lands behind the hero: at -3000 the camera
	// is at -2500.
	return (hero ? hero->Distance() : 0.f) + kCameraBehind;
}

int ViewIndex(const IActorLevel* level)
{
	const CSpaceObjectManager* manager = Manager(level);
	return manager ? manager->GetViewIndex() : 0;
}

void SetViewIndex(const IActorLevel* level, int i)
{
	if (CSpaceObjectManager* manager = Manager(level))
		manager->SetViewIndex(i);
}

int Now()
{
	UniqueTimer* timer = Timer();
	return timer ? timer->GetCurrentTime() : 0;
}

float FrameMs()
{
	UniqueTimer* timer = Timer();
	// With 0 for a missing clock, a step scaled by the frame's time comes to nothing.
	return timer ? static_cast<float>(timer->GetIntervalTime()) : 0.f;
}
} // namespace SpaceRace
