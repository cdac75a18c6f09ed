#include "Game/LevelData/ActorClassTable.h"

#include <array>
#include <cstddef>
#include <utility>

namespace
{
const ActorClassEntry ActorClassRows[] = {
    // The hero.
    {1, "CWorm", nullptr, "data/2d/bax.celpack"},
    // The objects every world shares.
    {32, "CBalloon", "Balloon", "data/2d/lv_common/pink_organ.celpack"},
    {39, "CWheel", "Wheel", "data/2d/lv_common/pulley.celpack"},
    {54, "CArmor", "Armor", "data/2d/bax_body.celpack"},
    {74, "CTransferBelt", "TransferBelt", "data/2d/lv05/track.celpack"},
    {90, "CCheckPoint", "Check Point", "data/2d/lv_common/continue.celpack"},
    {101, "CLucencyWall", "LucencyWall", "data/2d/lv_thron/tentacle.celpack"},
    {102, "CSlidePlatform", "SlidePlatform", "data/2d/lv_thron/thorn_platform.celpack"},
    {110, "CRoller", "Roller", "data/2d/lv_elect/transistor.celpack"},
    {112, "CRollUpFan", "Roll Up Fan", "data/2d/lv_scrapton/fan.celpack"},
    {120, "CElectFan", "ElectFan", "data/2d/lv_elect/elect_fan.celpack"},
    {146, "CArrowRoad", "ArrowRoad", "data/2d/lv_common/arrow_road.celpack"},
    // The junkyard world.
    {13, "CDog", "Dog", "data/2d/lv_scrapton/dog.celpack"},
    {14, "CRaven", "Raven", "data/2d/lv_scrapton/bird.celpack"},
    {24, "CGarbageTruckBoss", "GarbageTruckBoss", "data/2d/lv_scrapton/garbage_truck.celpack"},
    {25, "CChunkManager", "Chunk", "data/2d/lv_scrapton/chunk.celpack"},
    {27, "CConveyBelt", "ConveyBelt", "data/2d/lv_scrapton/conveybelt.celpack"},
    {45, "CRefrigerator", "Refrigerator", "data/2d/lv_scrapton/fridge.celpack"},
    {46, "CSupercow", "Supercow", "data/2d/lv_scrapton/cow.celpack"},
    // The space race: its course objects share one name.
    {16, "CSpaceObject", nullptr, nullptr},
    {17, "CSpaceObject", nullptr, nullptr},
    {18, "CSpaceObject", nullptr, nullptr},
    {19, "CSpaceObject", nullptr, nullptr},
    {22, "CSpaceGorVane", "SpaceGorvane", "data/2d/lv02/space_gorvane.celpack"},
    {23, "CSpaceRing", nullptr, nullptr},
    {26, "CGorvane", "Gorvane", "data/2d/lv02/gorvane.celpack"},
    {29, "CFlyWorm", nullptr, "data/2d/lv02/bax_rocket.celpack"},
    {31, "CSpaceCloud", nullptr, "data/2d/lv02/space.celpack"},
    {34, "CSpaceObjectManager", nullptr, "data/2d/lv02/space.celpack"},
    {41, "CSpaceCloud2", nullptr, "data/2d/lv02/space.celpack"},
    {123, "CSpaceStar", nullptr, "data/2d/lv_common/star.celpack"},
    {134, "CSpaceCloud3", nullptr, "data/2d/lv02/space.celpack"},
    // The bungee world.
    {44, "CFlox", "Flox", "data/2d/lv_bungee/suspension_monster.celpack"},
    {48, "CBungeeWorm", "BungeeWorm", "data/2d/lv_bungee/bax_fly.celpack"},
    {52, "CWeirdMouth", nullptr, "data/2d/lv_bungee/water_monster.celpack"},
    // The lava world.
    {28, "CGrimtab", "Grimtab", "data/2d/lv03/grim_tab.celpack"},
    {30, "CSnowMan", "SnowMan", "data/2d/lv03/snowman.celpack"},
    {35, "CShadow", "Shadow", "data/2d/lv03/shadow.celpack"},
    {38, "COfficeWork", "OfficeWorker", "data/2d/lv03/office_worker.celpack"},
    {42, "CGate", "Gate", "data/2d/lv03/wheel.celpack"},
    {43, "CGateControl", "GateControl", "data/2d/lv03/wheel.celpack"},
    {47, "CGemTransfer", "GemTransfer", "data/2d/lv03/gem.celpack"},
    {49, "CFireActor", "Fire", "data/2d/lv03/effect_fire.celpack"},
    {51, "CBombCat", "BombCat", "data/2d/lv03/bomb_cat.celpack"},
    {53, "CGrimtabPillar", "Pillar", "data/2d/lv03/pillar.celpack"},
    {56, "CGrimtabPlatform", "Platform", "data/2d/lv03/grim_tab.celpack"},
    // The thorn world; the queen's platform in its disc shape keeps its name under a second id.
    {62, "CCentipede", "Centipede", "data/2d/lv_thron/centipede.celpack"},
    {63, "CLongTongue", "LongTongue", "data/2d/lv_thron/long_tongued.celpack"},
    {64, "CHoneycomb", "Honeycomb", "data/2d/lv_thron/bee.celpack"},
    {68, "CMaggot", "Maggot", "data/2d/lv_thron/tentacle.celpack"},
    {69, "CMaggotPlatform", "MaggotPlatform", "data/2d/lv_thron/tentacle.celpack"},
    {70, "CVulnus", "Vulnus", "data/2d/lv_thron/blood.celpack"},
    {72, "CQueen", "Queen", "data/2d/lv_thron/queen.celpack"},
    {73, "CQueenPlatform", "QueenPlatform", "data/2d/lv_thron/queen.celpack"},
    {142, "CQueenPlatform", nullptr, "data/2d/lv_elect/elect_disk.celpack"},
    // The underwater world.
    {33, "CHercules", "Hercules", "data/2d/lv_underwater/muscle_cat.celpack"},
    {36, "CSquirrel", "Squirrel", "data/2d/lv_underwater/red_monster.celpack"},
    {37, "CBigMouse", "BigMouse", "data/2d/lv_underwater/rat.celpack"},
    {50, "CSubmarine", "Submarine", "data/2d/lv_underwater/submarine.celpack"},
    {59, "CValve", "Valve", "data/2d/lv_underwater/valve.celpack"},
    {66, "CSwitch", "Switch", "data/2d/lv_underwater/switch.celpack"},
    {67, "CBlueDoor", "BlueDoor", "data/2d/lv_underwater/bluedoor.celpack"},
    {118, "CGoldFishTank", "GoldFishTank", "data/2d/lv_underwater/fish.celpack"},
    // The puppy's planet.
    {80, "CDovo", "Dovo", "data/2d/lv_planet/dovo.celpack"},
    {81, "CMoveHook", "MoveHook", "data/2d/lv_planet/moving_hook.celpack"},
    {84, "CSeesaw", "Seesaw", "data/2d/lv_planet/seesaw.celpack"},
    {94, "CDovoDoor", "DovoDoor", "data/2d/lv_planet/dovo.celpack"},
    {95, "CMachine", "Machine", "data/2d/lv_planet/machine.celpack"},
    {96, "CPlant", "Plant", "data/2d/lv_planet/plant.celpack"},
    {99, "CUfo", "Ufo", "data/2d/lv_planet/ufo.celpack"},
    {100, "CMeteor", nullptr, "data/2d/lv_planet/meteor.celpack"},
    // The lab and organ worlds.
    {60, "CGreenOrganWorm", "GreenOrganWorm", "data/2d/lv05/green_organ.celpack"},
    {75, "CJumpBrain", "JumpBrain", "data/2d/lv05/brain_jump.celpack"},
    {76, "CLevinBall", "LevinBall", "data/2d/lv05/elec_ball.celpack"},
    {77, "CEyeWindow", "EyeWindow", "data/2d/lv05/eyeball.celpack"},
    {78, "CLabIronCage", "IronCage", "data/2d/lv05/cage.celpack"},
    {79, "CVolt", "Volt", "data/2d/lv05/volt.celpack"},
    {82, "CStairSwitch", "StairSwitch", "data/2d/lv05/track.celpack"},
    {83, "CPumpMonkey", "PumpMonkey", "data/2d/lv05/monkey.celpack"},
    {85, "CLauncher", "Launcher", "data/2d/lv05/cell.celpack"},
    {88, "CFan", "Fan", "data/2d/lv05/lab_elements.celpack"},
    {89, "CTower", "Tower", "data/2d/lv05/lab_elements.celpack"},
    {97, "CEggCock", "EggCock", "data/2d/lv05/cock.celpack"},
    {93, "CBottleMonkey", "BottleMonkey", "data/2d/lv05/monkey.celpack"},
    {98, "CFlyChicken", "FlyChicken", "data/2d/lv05/cock.celpack"},
    {86, "CIronFish", "IronFish", "data/2d/lv_organ/helicopter_fish.celpack"},
    {87, "CShitBall1", "JumpBall_1", "data/2d/lv_organ/gold_ball.celpack"},
    {91, "CShitBall2", "OrganWheel", "data/2d/lv_organ/organ_wheel.celpack"},
    {92, "COrganBoss", "OrganBoss", "data/2d/lv_organ/organ_boss.celpack"},
    // The electronics world and the final level.
    {108, "CLaserCamera", "LaserCamera", "data/2d/lv_elect/elect_cam.celpack"},
    {113, "CElectLightening", "ElectLightening", "data/2d/lv_elect/effect_elect_lightening.celpack"},
    {115, "CSoftwareDiskPlatform", "SoftwareDiskPlatform", "data/2d/lv_elect/elect_disk.celpack"},
    {116, "CBombCapacitor", "BombCapacitor", "data/2d/lv_elect/elect_capacitance.celpack"},
    {119, "CElectSwitch", "ElectSwitch", "data/2d/lv_elect/fan_button.celpack"},
    {145, "CLava", "LavaFinal", "data/2d/level_end/lava.celpack"},
    {147, "CRock", nullptr, "data/2d/level_end/rock.celpack"},
    {103, "CSpider", "Spider", "data/2d/lv_elect/elect_spider.celpack"},
    {143, "CBeauty", "Beauty", "data/2d/level_end/sister.celpack"},
    // The final scene's hero is drawn from the hero's own bank.
    {144, "CBaxFinal", "BaxFinal", "data/2d/bax_all.celpack"},
    {117, "CDvdTower", "DvdTower", "data/2d/lv_elect/dvdrom.celpack"},
    {121, "CDvdTowerManager", "DvdTowerManager", "data/2d/lv_elect/dvdrom.celpack"},
    {122, "CElectBee", "ElectBee", "data/2d/lv_elect/elect_bee.celpack"},
    {139, "CUsbSnake", "UsbSnake", "data/2d/lv_elect/usbsnake.celpack"},
};

// Labels the editor offers that no class answers yet, with the id they write.
constexpr std::pair<const char*, int> UnbuiltEditorLabels[] = {
    {"SpaceIndicator", 20},     {"ThornStar", -1}, {"Granny", -1},         {"LaserMouse", -1},
    {"RollMouse", -1},          {"Wall", -1},      {"ElectHoneycomb", -1}, {"MotherSpider", -1},
    {"BabySpider", -1},         {"MusicCat", -1},  {"TrackPoint", -1},     {"LocustManager", -1},
    {"DiskCirclePlatform", -1},
};

std::span<const ActorClassEntry> TestEntries;

// Row of each class id, built from the table on first use.
const std::array<const ActorClassEntry*, ActorClassTable::ClassCount>& ActorClassEntryById()
{
	static const std::array<const ActorClassEntry*, ActorClassTable::ClassCount> byId = []
	{
		std::array<const ActorClassEntry*, ActorClassTable::ClassCount> rows{};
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
	for (const ActorClassEntry* row : ActorClassEntryById())
		if (row && row->label)
			list.push_back({row->label, row->id});
	for (const auto& [label, id] : UnbuiltEditorLabels)
		list.push_back({label, id});
	return list;
}

int ActorClassTable::FindEditorId(std::string_view label)
{
	for (const EditorEntry& entry : EditorList())
		if (label == entry.label)
			return entry.classId;
	return -1;
}
