#pragma once
// The one table of actor classes, one row per class id: the class name that
// level sources, the level compiler and the Tiled project use, the label the
// editor's New window offers, the sprite bank, and the function that builds
// the actor in its level. Each world lists its own rows beside its actors
// (the area functions below); an id without a row builds nothing.
#include "AI/Framework/Actor.h"

#include <span>
#include <string>
#include <string_view>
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
	// The class name ("CDog").
	const char* name;
	// The editor's label ("Dog"); null when the editor does not offer it.
	const char* label;
	// The sprite bank file; null when the class has none of its own.
	const char* bank;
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
	// Class ids run 0..ClassCount-1.
	static constexpr int ClassCount = 148;

	// Every row as the worlds list them (a duplicate id shows here twice).
	static std::vector<const ActorClassRow*> Rows();
	// The row of the id, or null.
	static const ActorClassRow* Find(int classId);
	// The class name, or null for an id without a row.
	static const char* GetName(int classId);
	// The id of the class name, or -1. A name two ids share gives the smaller id.
	static int FindId(std::string_view name);
	// Whether a record of the class builds an actor through its create function.
	static bool Builds(int classId);
	// A new actor of the class, or null when the id builds nothing by itself.
	static CActor* Create(int classId, IActorLevel& level);
	// Plain for an id without a row.
	static ActorRole RoleOf(int classId);

	// Rows a test program gives ids no world uses; they answer before the
	// worlds' rows. The span must outlive its use; an empty one removes them.
	static void SetTestRows(std::span<const ActorClassRow> rows);

	// One line of the editor's New window and the class id it writes (-1: none).
	struct EditorEntry
	{
		std::string label;
		int classId;
	};
	// The labelled rows by id, then the labels no class answers yet.
	static std::vector<EditorEntry> EditorList();
	// The class id of an offered label (exact, case-sensitive), else -1.
	static int FindEditorId(std::string_view label);
};
