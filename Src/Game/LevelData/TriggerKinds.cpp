/*
 * Holds the constant table that describes each trigger kind and answers lookups by type, by name
 * and in editor order. Each row points at a static array of fields, and a Word field points at a
 * static array of allowed texts, so the spans, views and row pointers handed out stay valid for
 * the whole run. A field's single "element.attribute" word is split on demand by Element and
 * Attribute. Adding a kind means adding a row here, with a type, name and editor line that no
 * other row uses.
 */
#include "Game/LevelData/TriggerKinds.h"

#include "Game/LevelData/TriggerRecord.h"

#include <algorithm>

namespace
{
// The word and field arrays are named constants because a span does not own what it points at; a
// temporary list would be gone after initialization.
constexpr const char* kTriggerClimbSideWords[] = {"true", "false"};
constexpr const char* kTriggerLockDirectionWords[] = {"right", "left", "up", "down"};
constexpr const char* kTriggerLockTypeWords[] = {"blocker", "locker"};

constexpr TriggerField kTriggerClimbUpFields[] = {
    {"climbdir.data", TriggerFieldType::Word, kTriggerClimbSideWords}};
constexpr TriggerField kTriggerCameraLockFields[] = {
    {"lock.dir", TriggerFieldType::Word, kTriggerLockDirectionWords},
    {"lock.type", TriggerFieldType::Word, kTriggerLockTypeWords}};
// Shared by the RollUp and SuperJump rows, so a change here alters both kinds.
constexpr TriggerField kTriggerSpeedFields[] = {{"JumpParam.speed"}};
constexpr TriggerField kTriggerSwingFields[] = {{"Param.param"}};
constexpr TriggerField kTriggerTransferFields[] = {{"transferparam.id", TriggerFieldType::LevelName},
                                                   {"transferparam.x"},
                                                   {"transferparam.y"},
                                                   {"transferparam.time"}};
// These fields span two elements, `bossid` and `delaytime`; the fields of one element stand next
// to each other.
constexpr TriggerField kTriggerBossFields[] = {{"bossid.data"},
                                               {"bossid.warning"},
                                               {"bossid.textid"},
                                               {"bossid.type"},
                                               {"bossid.reactivate"},
                                               {"delaytime.data"},
                                               {"delaytime.multiPlayerTrigger"}};
constexpr TriggerField kTriggerCheckPointFields[] = {{"index.data"}};
constexpr TriggerField kTriggerFlyingCowFields[] = {{"triggered.data"}};

// Rows stand in rising type order, which Rows passes on unchanged. The number after the label is
// the editor line; the lines run from 0 to 12 without gaps or repeats.
const TriggerKindRow kTriggerKindRows[] = {
    {TriggerRecord::ClimbUp, "ClimbUp", L"Climb", 0, kTriggerClimbUpFields},
    {TriggerRecord::CameraLock, "CameraLock", L"CameraLock", 1, kTriggerCameraLockFields},
    {TriggerRecord::RollUp, "RollUp", L"Roll Up", 8, kTriggerSpeedFields},
    {TriggerRecord::Swing, "Swing", L"Swing", 3, kTriggerSwingFields},
    {TriggerRecord::LevelEnd, "LevelEnd", L"Level End", 11},
    {TriggerRecord::Transfer, "Transfer", L"Transfer", 2, kTriggerTransferFields},
    {TriggerRecord::Boss, "Boss", L"Boss", 4, kTriggerBossFields},
    {TriggerRecord::CheckPoint, "CheckPoint", L"Check Point", 7, kTriggerCheckPointFields},
    {TriggerRecord::SuperJump, "SuperJump", L"Super Jump", 5, kTriggerSpeedFields},
    {TriggerRecord::VehicleExit, "VehicleExit", L"Vehicle Exit", 6},
    {TriggerRecord::Position, "Position", L"Position", 9},
    // The editor has always marked a treasure box as a boss trigger.
    {TriggerRecord::TreasureBox, "TreasureBox", L"TreasureBox", 10, {}, TriggerRecord::Boss},
    {TriggerRecord::FlyingCow, "FlyingCow", L"Flying Cow", 12, kTriggerFlyingCowFields},
};
} // namespace

std::string_view TriggerField::Element() const
{
	// "lock.dir" gives "lock". Without a dot, find returns npos and the whole word is the element.
	const std::string_view w(word);
	return w.substr(0, w.find('.'));
}

std::string_view TriggerField::Attribute() const
{
	const std::string_view w(word);
	const std::size_t dot = w.find('.');
	// For "lock.dir" the dot is at 4, so the text from 5 on, "dir", is the attribute.
	return dot == std::string_view::npos ? std::string_view() : w.substr(dot + 1);
}

std::span<const TriggerKindRow> TriggerKinds::Rows()
{
	return kTriggerKindRows;
}

const TriggerKindRow* TriggerKinds::Find(int32_t type)
{
	for (const TriggerKindRow& row : kTriggerKindRows)
		if (row.type == type)
			return &row;
	return nullptr;
}

const TriggerKindRow* TriggerKinds::FindName(std::string_view name)
{
	for (const TriggerKindRow& row : kTriggerKindRows)
		if (name == row.name)
			return &row;
	return nullptr;
}

std::vector<const TriggerKindRow*> TriggerKinds::EditorList()
{
	std::vector<const TriggerKindRow*> rows;
	for (const TriggerKindRow& row : kTriggerKindRows)
		rows.push_back(&row);
	std::stable_sort(rows.begin(), rows.end(),
	                 [](const TriggerKindRow* a, const TriggerKindRow* b)
	                 { return a->editorLine < b->editorLine; });
	return rows;
}
