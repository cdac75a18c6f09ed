#pragma once
// What the race's actors ask of the running level: its rocket heroes, the
// rival, the manager and the race HUD, each main player's camera distance and
// the view being drawn, each asked of the level given. Every answer is null
// or neutral without a level.
class CFlyWorm;
class IActorLevel;
class CSpaceGorVane;
class CSpaceObjectManager;
class CSpaceHUDObject;
struct CSpaceRaceTuning;

namespace SpaceRace
{
// The level's type for a race.
inline constexpr int kRaceLevelType = 2;
// The depth in front of a camera below which nothing is projected.
inline constexpr float kNearDepth = 125.f;
// The camera sits this far behind its hero.
inline constexpr float kCameraBehind = 500.f;

bool IsRaceLevel(const IActorLevel* level);
int HeroCount(const IActorLevel* level);
// Main player i as the rocket hero, null when there is none.
CFlyWorm* Hero(const IActorLevel* level, int i);
CSpaceGorVane* Rival(const IActorLevel* level);
CSpaceObjectManager* Manager(const IActorLevel* level);
// The race HUD (the manager keeps it), null without a manager.
CSpaceHUDObject* Hud(const IActorLevel* level);
// The finish line along the race: the manager's, or the one of `own` (the
// asker's tuning) while there is no manager.
float Finish(const IActorLevel* level, const CSpaceRaceTuning& own);
// Hero i's distance + 500; 500 without that hero.
float GetCameraPos(const IActorLevel* level, int i);
// The main player whose view is being drawn (the manager keeps it; 0
// without one).
int ViewIndex(const IActorLevel* level);
void SetViewIndex(const IActorLevel* level, int i);
// The game clock in ms and the frame's interval in ms (0 without a clock).
int Now();
float FrameMs();
} // namespace SpaceRace
