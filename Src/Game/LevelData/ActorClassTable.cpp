/*
 * Joins the worlds' class lists into one table and answers lookups by id, class name and editor
 * label. The first lookup builds an index with one slot per class id, which the name and label
 * searches then walk in id order. Find also looks at the test rows, and before the table; the name
 * and label searches do not see them. The editor's list is put together afresh on each request
 * from a fixed label order and the rows.
 */
#include "Game/LevelData/ActorClassTable.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace
{
// Both macros keep the plain data and drop the role and create arguments, so those names are never
// compiled here and need no actor headers. The # turns the class name into its text.
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {id, #cls, label, bank},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role) {id, #name, label, bank},
const ActorClassEntry ActorClassRows[] = {
#include "Game/LevelData/ActorClassRows/AllWorlds.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW

// The labels of the editor's New window, in the order it offers them: the
// labelled rows' and the few no class answers yet.
// clang-format off
constexpr const char* EditorOrder[] = {
    "Dog", "Raven", "SpaceIndicator", "SpaceGorvane", "Chunk",
    "GarbageTruckBoss", "Gorvane", "ConveyBelt", "SnowMan", "Grimtab",
    "Shadow", "Wheel", "Refrigerator", "Supercow", "Flox",
    "PinkOrgan", "MuscleCat", "RedMonster", "BigMouse", "Switch",
    "BlueDoor", "GemTransfer", "OfficeWorker", "GateControl", "Gate",
    "BungeeWorm", "Fire", "Submarine", "BombCat", "Pillar",
    "Armor", "Platform", "Valve", "GreenOrganWorm", "Centipede",
    "LongTongue", "Honeycomb", "Vulnus", "Maggot", "MaggotPlatform",
    "ThornStar", "LucencyWall", "SlidePlatform", "Queen", "QueenPlatform",
    "TransferBelt", "JumpBrain", "LevinBall", "EyeWindow", "IronCage",
    "Volt", "Dovo", "DovoDoor", "Machine", "Plant",
    "Ufo", "Roller", "StairSwitch", "PumpMonkey", "MoveHook",
    "Seesaw", "Launcher", "Fan", "Tower", "IronFish",
    "JumpBall_1", "Check Point", "BottleMonkey", "OrganWheel", "OrganBoss",
    "EggCock", "FlyChicken", "LaserCamera", "Spider", "Roll Up Fan",
    "SoftwareDiskPlatform", "ElectLightening", "BombCapacitor", "GoldFishTank", "DvdTower",
    "DvdTowerManager", "ElectFan", "ElectSwitch", "ElectBee", "Granny",
    "LaserMouse", "RollMouse", "Wall", "ElectHoneycomb", "MotherSpider",
    "BabySpider", "MusicCat", "TrackPoint", "LocustManager", "UsbSnake",
    "DiskCirclePlatform", "Beauty", "BaxFinal", "LavaFinal", "ArrowRoad",
};
// clang-format on

// Labels the editor offers that no class answers yet, with the id they write.
constexpr std::pair<const char*, int> UnbuiltEditorLabels[] = {
    {"SpaceIndicator", 20},     {"ThornStar", -1}, {"Granny", -1},         {"LaserMouse", -1},
    {"RollMouse", -1},          {"Wall", -1},      {"ElectHoneycomb", -1}, {"MotherSpider", -1},
    {"BabySpider", -1},         {"MusicCat", -1},  {"TrackPoint", -1},     {"LocustManager", -1},
    {"DiskCirclePlatform", -1},
};

// Only a view: the rows belong to whoever called SetTestRows.
std::span<const ActorClassEntry> TestEntries;

// Row of each class id, built from the table on first use.
const std::array<const ActorClassEntry*, ActorClassTable::ClassCount>& ActorClassEntryById()
{
	// Built once, on the first call. A slot stays null when no row has its id, so each walk over
	// the index must test for null.
	static const std::array<const ActorClassEntry*, ActorClassTable::ClassCount> byId = []
	{
		std::array<const ActorClassEntry*, ActorClassTable::ClassCount> rows{};
		// Of two rows with the same id the first one listed stays, and an id outside 0 to 147 is
		// left out of the index, though Rows still shows it.
		for (const ActorClassEntry& row : ActorClassRows)
			if (row.id >= 0 && row.id < ActorClassTable::ClassCount && !rows[std::size_t(row.id)])
				rows[std::size_t(row.id)] = &row;
		return rows;
	}();
	return byId;
}
} // namespace

std::span<const ActorClassEntry> ActorClassTable::Rows()
{
	return ActorClassRows;
}

const ActorClassEntry* ActorClassTable::Find(int classId)
{
	// Test rows are searched without a range check, so they may also use ids beyond ClassCount.
	for (const ActorClassEntry& row : TestEntries)
		if (row.id == classId)
			return &row;
	return classId >= 0 && classId < ClassCount ? ActorClassEntryById()[std::size_t(classId)] : nullptr;
}

const char* ActorClassTable::GetName(int classId)
{
	const ActorClassEntry* row = Find(classId);
	return row ? row->name : nullptr;
}

int ActorClassTable::FindId(std::string_view name)
{
	// Walking by id rather than by table row is what makes a shared name give its smaller id,
	// since the rows are grouped by world.
	for (const ActorClassEntry* row : ActorClassEntryById())
		if (row && name == row->name)
			return row->id;
	return -1;
}

void ActorClassTable::SetTestRows(std::span<const ActorClassEntry> rows)
{
	TestEntries = rows;
}

std::vector<ActorClassTable::EditorEntry> ActorClassTable::EditorList()
{
	std::vector<EditorEntry> list;
	// Marks the ids the fixed order has placed, so that the closing pass adds just the labelled
	// rows it left out.
	std::vector<bool> listed(ClassCount, false);
	for (const char* label : EditorOrder)
	{
		// Looks for a real row first. Once a class carries the label, its id takes the place of
		// the one in UnbuiltEditorLabels. Without such a row, "SpaceIndicator" gives 20 and
		// "Granny" gives -1.
		int id = -1;
		for (const ActorClassEntry* row : ActorClassEntryById())
			if (row && row->label && label == std::string_view(row->label))
				id = row->id;
		if (id < 0)
			for (const auto& [unbuilt, unbuiltId] : UnbuiltEditorLabels)
				if (label == std::string_view(unbuilt))
					id = unbuiltId;
		if (id >= 0 && id < ClassCount)
			listed[std::size_t(id)] = true;
		// Added even with -1, so the label keeps its place in the window.
		list.push_back({label, id});
	}
	// A labelled row the order does not know yet still shows, at the end.
	for (const ActorClassEntry* row : ActorClassEntryById())
		if (row && row->label && !listed[std::size_t(row->id)])
			list.push_back({row->label, row->id});
	return list;
}

// A result of -1 has two meanings: the label is not offered, or it is offered but has no class id
// yet. Each call builds the whole list, so it is costly inside a loop.
int ActorClassTable::FindEditorId(std::string_view label)
{
	for (const EditorEntry& entry : EditorList())
		if (label == entry.label)
			return entry.classId;
	return -1;
}
