#pragma once
// The game's binding of actor classes, one row per class id it builds: the
// function that builds the actor in its level and what the level does with
// it. Each world's class file (the area functions below) reads the world's
// class list of the level data (Game/LevelData/ActorClassIds.h), whose rows
// also give the class names, labels and sprite banks
// (Game/LevelData/ActorClassTable.h); an id without a row builds nothing.
#include "AI/Framework/Actor.h"

#include <span>
#include <vector>

class CActor;
class IActorLevel;

// What the level does with an actor of the class besides filing it.
enum class ActorRole
{
	Plain,
	// A main player when its system flags let it play.
	Hero,
	// Built by the race's manager from its pool, never by a create function.
	RaceCourse,
	// The level keeps it as its rival racer.
	RaceRival,
	// The race's manager of course objects; the level keeps where it lies.
	RaceManager,
	// The level keeps it as the escorted puppy.
	Puppy,
};

struct ActorClassRow
{
	int id;
	// A new actor of the class living in the level; null when no create
	// function builds it.
	CActor* (*create)(IActorLevel& level);
	ActorRole role = ActorRole::Plain;
};

// The actor is handed its level before anything else runs on it.
template <class T>
CActor* CreateActor(IActorLevel& level)
{
	const CActor::BuiltIn building(&level);
	return new T();
}

// Each world's rows, kept beside its actors (AI/<World>/<World>Classes.cpp).
std::span<const ActorClassRow> HeroClasses();
std::span<const ActorClassRow> CommonClasses();
std::span<const ActorClassRow> JunkyardClasses();
std::span<const ActorClassRow> SpaceClasses();
std::span<const ActorClassRow> BungeeClasses();
std::span<const ActorClassRow> LavaClasses();
std::span<const ActorClassRow> ThornClasses();
std::span<const ActorClassRow> UnderwaterClasses();
std::span<const ActorClassRow> PuppyClasses();
std::span<const ActorClassRow> LabClasses();
std::span<const ActorClassRow> ElectronicsClasses();

class ActorClasses
{
public:
	// Every row as the worlds list them (a duplicate id shows here twice).
	static std::vector<const ActorClassRow*> Rows();
	// The row of the id, or null.
	static const ActorClassRow* Find(int classId);
	// Whether a record of the class builds an actor through its create function.
	static bool Builds(int classId);
	// A new actor of the class, or null when the id builds nothing by itself.
	static CActor* Create(int classId, IActorLevel& level);
	// Plain for an id without a row.
	static ActorRole RoleOf(int classId);

	// Rows a test program gives ids no world uses; they answer before the
	// worlds' rows. The span must outlive its use; an empty one removes them.
	// The class's name and bank come from ActorClassTable::SetTestRows.
	static void SetTestRows(std::span<const ActorClassRow> rows);
};
