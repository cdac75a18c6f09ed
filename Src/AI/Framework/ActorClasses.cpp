#include "AI/Framework/ActorClasses.h"

#include <array>
#include <utility>

namespace
{
// Labels the editor offers that no class answers yet, with the id they write.
constexpr std::pair<const char*, int> UnbuiltEditorLabels[] = {
    {"SpaceIndicator", 20},     {"ThornStar", -1}, {"Granny", -1},         {"LaserMouse", -1},
    {"RollMouse", -1},          {"Wall", -1},      {"ElectHoneycomb", -1}, {"MotherSpider", -1},
    {"BabySpider", -1},         {"MusicCat", -1},  {"TrackPoint", -1},     {"LocustManager", -1},
    {"DiskCirclePlatform", -1},
};

// The worlds' tables, read once.
using ActorClassAreaRows = std::span<const ActorClassRow> (*)();
constexpr ActorClassAreaRows ActorClassAreas[] = {
    HeroClasses,  CommonClasses,     JunkyardClasses, SpaceClasses, BungeeClasses,     LavaClasses,
    ThornClasses, UnderwaterClasses, PuppyClasses,    LabClasses,   ElectronicsClasses};

std::span<const ActorClassRow> TestRows;

// Row of each class id, built from the tables on first use.
const std::array<const ActorClassRow*, ActorClasses::ClassCount>& ActorClassRowById()
{
	static const std::array<const ActorClassRow*, ActorClasses::ClassCount> byId = []
	{
		std::array<const ActorClassRow*, ActorClasses::ClassCount> rows{};
		for (const ActorClassRow* row : ActorClasses::Rows())
			if (row->id >= 0 && row->id < ActorClasses::ClassCount && !rows[std::size_t(row->id)])
				rows[std::size_t(row->id)] = row;
		return rows;
	}();
	return byId;
}
} // namespace

std::vector<const ActorClassRow*> ActorClasses::Rows()
{
	std::vector<const ActorClassRow*> rows;
	for (ActorClassAreaRows area : ActorClassAreas)
		for (const ActorClassRow& row : area())
			rows.push_back(&row);
	return rows;
}

const ActorClassRow* ActorClasses::Find(int classId)
{
	for (const ActorClassRow& row : TestRows)
		if (row.id == classId)
			return &row;
	return classId >= 0 && classId < ClassCount ? ActorClassRowById()[std::size_t(classId)] : nullptr;
}

const char* ActorClasses::GetName(int classId)
{
	const ActorClassRow* row = Find(classId);
	return row ? row->name : nullptr;
}

int ActorClasses::FindId(std::string_view name)
{
	for (const ActorClassRow* row : ActorClassRowById())
		if (row && name == row->name)
			return row->id;
	return -1;
}

bool ActorClasses::Builds(int classId)
{
	const ActorClassRow* row = Find(classId);
	return row && row->create;
}

CActor* ActorClasses::Create(int classId, IActorLevel& level)
{
	const ActorClassRow* row = Find(classId);
	return row && row->create ? row->create(level) : nullptr;
}

ActorRole ActorClasses::RoleOf(int classId)
{
	const ActorClassRow* row = Find(classId);
	return row ? row->role : ActorRole::Plain;
}

void ActorClasses::SetTestRows(std::span<const ActorClassRow> rows)
{
	TestRows = rows;
}

std::vector<ActorClasses::EditorEntry> ActorClasses::EditorList()
{
	std::vector<EditorEntry> list;
	for (const ActorClassRow* row : ActorClassRowById())
		if (row && row->label)
			list.push_back({row->label, row->id});
	for (const auto& [label, id] : UnbuiltEditorLabels)
		list.push_back({label, id});
	return list;
}

int ActorClasses::FindEditorId(std::string_view label)
{
	for (const EditorEntry& entry : EditorList())
		if (label == entry.label)
			return entry.classId;
	return -1;
}
