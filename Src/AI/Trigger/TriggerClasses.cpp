/*
 * One table ties each trigger type to its creator, its class check and the settings the level
 * editor can show. The factory looks rows up by type to build triggers, and Of finds the row of a
 * live trigger once its class is confirmed. The settings reach the triggers through plain function
 * pointers made from templates, which cast to the concrete class unchecked; a trigger must
 * therefore pass its row's isClass first. A type without a row here has no creator, and the
 * factory gives it a placeholder.
 */
#include "AI/Trigger/TriggerClasses.h"

#include "AI/Common/CTreasureBox.h"
#include "AI/Trigger/CTriggerBoss.h"
#include "AI/Trigger/CTriggerCameraLock.h"
#include "AI/Trigger/CTriggerCheckPoint.h"
#include "AI/Trigger/CTriggerClimbUp.h"
#include "AI/Trigger/CTriggerFlyingCow.h"
#include "AI/Trigger/CTriggerLevelEnd.h"
#include "AI/Trigger/CTriggerPosition.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "AI/Trigger/CTriggerSwing.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "AI/Trigger/CTriggerVehicleExit.h"
#include "Game/LevelData/TriggerElementReader.h"
#include "Game/LevelData/TriggerRecord.h"

#include <functional>
#include <string>

namespace
{
// Neither argument is used: the trigger starts with an empty rectangle, and the factory sets the
// box, id, flags and elements afterwards.
template <class T>
std::unique_ptr<CTrigger> CreateTriggerOf(const TriggerRecord&, const TriggerLevelParts&)
{
	return std::make_unique<T>(zov::core::rect<int>());
}

template <class T>
bool IsTriggerOf(const CTrigger& trigger)
{
	// The cast looks at the real class of the object, not at its type tag, which any trigger could
	// carry.
	return dynamic_cast<const T*>(&trigger) != nullptr;
}

// The row's isClass has checked the class before the editor reads or writes.
template <class T, auto Get>
int ReadTriggerSetting(const CTrigger& trigger)
{
	// Settings all travel as int, so a bool getter gives 0 or 1 and a time of 1000 stays 1000.
	return static_cast<int>(std::invoke(Get, static_cast<const T&>(trigger)));
}

// The unnamed last parameter is the second number of a point, which a single-value setting
// ignores. For a bool setter the value converts, so any non-zero number means true.
template <class T, auto Set>
void WriteTriggerSetting(CTrigger& trigger, int value, int)
{
	std::invoke(Set, static_cast<T&>(trigger), value);
}

// Get and Set are template arguments, so each pair yields its own two functions, and their
// addresses fit the same plain pointers whatever the class. The choices come as a span, which does
// not own its labels, so pass an array that lives as long as the table, like those at file scope
// below.
template <class T, auto Get, auto Set>
TriggerSetting TriggerSettingOf(const char* label, TriggerSettingShape shape,
                                std::span<const wchar_t* const> choices = {})
{
	return {label, shape, &ReadTriggerSetting<T, Get>, &WriteTriggerSetting<T, Set>, choices};
}

// The box needs the level's pickups; without them it stands as a placeholder.
std::unique_ptr<CTrigger> CreateTreasureBox(const TriggerRecord& record, const TriggerLevelParts& level)
{
	// Null is a valid answer here: the factory replaces it with a placeholder.
	if (!level.bonuses)
		return nullptr;
	return std::make_unique<CTreasureBox>(record, *level.bonuses, level.spawnActor);
}

// The roll-up's speed has no setter; it takes it the way it reads its file.
void SetRollUpSpeed(CTriggerRollUp& trigger, int speed)
{
	// A speed of -500 becomes the text "-500" in a JumpParam element, which Load turns back into
	// the number. The element and attribute names must match those in CTriggerRollUp::Load, or the
	// element would go to the base and the speed would stay unchanged.
	const TriggerRecord::Element element{L"JumpParam", {{L"speed", std::to_wstring(speed)}}};
	TriggerElementReader reader(element);
	trigger.Load(&reader);
}

// Both coordinates are set in one call, which the one-value setter template cannot do.
void SetTransferPoint(CTrigger& trigger, int x, int y)
{
	static_cast<CTriggerTransfer&>(trigger).SetDest(x, y);
}

// The order follows LOCK_CAMERA_TYPE: Blocker is at 0 and Locker at 1.
const wchar_t* const kTriggerLockTypeChoices[] = {L"Blocker", L"Locker"};
// The order follows the bits of LOCK_CAMERA_DIRECTION: Up is at index 2, and 1 << 2 is 4, the
// value of LOCK_UP. Reordering the labels would break that match.
const wchar_t* const kTriggerLockDirectionChoices[] = {L"Right", L"Left", L"Up", L"Down"};
const wchar_t* const kTriggerBossTextChoices[] = {
    L"waring", L"cow launched", L"very cool", L"gorvane won the race", L"finish him", L"go.go..go..."};

const TriggerSetting kClimbUpSettings[] = {
    TriggerSettingOf<CTriggerClimbUp, &CTriggerClimbUp::IsFromLeft, &CTriggerClimbUp::SetFromLeft>(
        "Climb From Left Side", TriggerSettingShape::Tick),
};
const TriggerSetting kCameraLockSettings[] = {
    TriggerSettingOf<CTriggerCameraLock, &CTriggerCameraLock::GetLockType, &CTriggerCameraLock::SetLockType>(
        "$Lock Type", TriggerSettingShape::Choice, kTriggerLockTypeChoices),
    TriggerSettingOf<CTriggerCameraLock, &CTriggerCameraLock::GetLockDirection,
                     &CTriggerCameraLock::SetLockDirection>("$Lock Direction", TriggerSettingShape::BitChoice,
                                                            kTriggerLockDirectionChoices),
};
// The setter is a free function taking the trigger by reference; std::invoke calls it just like a
// member function.
const TriggerSetting kRollUpSettings[] = {
    TriggerSettingOf<CTriggerRollUp, &CTriggerRollUp::GetSpeed, SetRollUpSpeed>("speed",
                                                                                TriggerSettingShape::Number),
};
const TriggerSetting kSuperJumpSettings[] = {
    TriggerSettingOf<CTriggerSuperJump, &CTriggerSuperJump::GetSpeed, &CTriggerSuperJump::SetSpeed>(
        "speed", TriggerSettingShape::Number),
};
const TriggerSetting kSwingSettings[] = {
    TriggerSettingOf<CTriggerSwing, &CTriggerSwing::GetParam, &CTriggerSwing::SetParam>(
        "param", TriggerSettingShape::Number),
};
// The position is written out by hand because a point needs two getters, X in the usual place and
// Y at the end, and one setter for both.
const TriggerSetting kTransferSettings[] = {
    TriggerSettingOf<CTriggerTransfer, &CTriggerTransfer::GetDestLevel, &CTriggerTransfer::SetDestLevel>(
        "$Level ID", TriggerSettingShape::Level),
    {"Transfer Position",
     TriggerSettingShape::Point,
     &ReadTriggerSetting<CTriggerTransfer, &CTriggerTransfer::GetDestX>,
     SetTransferPoint,
     {},
     &ReadTriggerSetting<CTriggerTransfer, &CTriggerTransfer::GetDestY>},
    TriggerSettingOf<CTriggerTransfer, &CTriggerTransfer::GetTime, &CTriggerTransfer::SetTime>(
        "Trigger Time", TriggerSettingShape::Number),
};
const TriggerSetting kBossSettings[] = {
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::GetBossId, &CTriggerBoss::SetBossId>(
        "boss Id", TriggerSettingShape::Number),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::GetDelayTime, &CTriggerBoss::SetDelayTime>(
        "delay time", TriggerSettingShape::Number),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::IsWarning, &CTriggerBoss::SetWarning>(
        "Is Warning", TriggerSettingShape::Tick),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::GetTextId, &CTriggerBoss::SetTextId>(
        "$Text ID", TriggerSettingShape::Choice, kTriggerBossTextChoices),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::GetMode, &CTriggerBoss::SetMode>(
        "Trigger Type", TriggerSettingShape::Number),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::IsReactivating, &CTriggerBoss::SetReactivating>(
        "Reactivate", TriggerSettingShape::Flag),
    TriggerSettingOf<CTriggerBoss, &CTriggerBoss::IsMultiPlayer, &CTriggerBoss::SetMultiPlayer>(
        "multiPlayerTrigger", TriggerSettingShape::Flag),
};

// A row holds the type, the creator, the class check and, where the kind has them, its settings.
// Types should stay unique, since Find returns the first match and a later duplicate would never
// be reached.
const TriggerClassRow kTriggerClassRows[] = {
    {TriggerRecord::ClimbUp, CreateTriggerOf<CTriggerClimbUp>, IsTriggerOf<CTriggerClimbUp>,
     kClimbUpSettings},
    {TriggerRecord::CameraLock, CreateTriggerOf<CTriggerCameraLock>, IsTriggerOf<CTriggerCameraLock>,
     kCameraLockSettings},
    {TriggerRecord::RollUp, CreateTriggerOf<CTriggerRollUp>, IsTriggerOf<CTriggerRollUp>, kRollUpSettings},
    {TriggerRecord::Swing, CreateTriggerOf<CTriggerSwing>, IsTriggerOf<CTriggerSwing>, kSwingSettings},
    {TriggerRecord::LevelEnd, CreateTriggerOf<CTriggerLevelEnd>, IsTriggerOf<CTriggerLevelEnd>},
    {TriggerRecord::Transfer, CreateTriggerOf<CTriggerTransfer>, IsTriggerOf<CTriggerTransfer>,
     kTransferSettings},
    {TriggerRecord::Boss, CreateTriggerOf<CTriggerBoss>, IsTriggerOf<CTriggerBoss>, kBossSettings},
    {TriggerRecord::CheckPoint, CreateTriggerOf<CTriggerCheckPoint>, IsTriggerOf<CTriggerCheckPoint>},
    {TriggerRecord::SuperJump, CreateTriggerOf<CTriggerSuperJump>, IsTriggerOf<CTriggerSuperJump>,
     kSuperJumpSettings},
    {TriggerRecord::VehicleExit, CreateTriggerOf<CTriggerVehicleExit>, IsTriggerOf<CTriggerVehicleExit>},
    {TriggerRecord::Position, CreateTriggerOf<CTriggerPosition>, IsTriggerOf<CTriggerPosition>},
    {TriggerRecord::TreasureBox, CreateTreasureBox, IsTriggerOf<CTreasureBox>},
    {TriggerRecord::FlyingCow, CreateTriggerOf<CTriggerFlyingCow>, IsTriggerOf<CTriggerFlyingCow>},
};
} // namespace

// The span views a constant array at file scope, so callers may keep it, and the row pointers from
// Find and Of, for the whole run.
std::span<const TriggerClassRow> TriggerClasses::Rows()
{
	return kTriggerClassRows;
}

const TriggerClassRow* TriggerClasses::Find(int32_t type)
{
	for (const TriggerClassRow& row : kTriggerClassRows)
		if (row.type == type)
			return &row;
	return nullptr;
}

// The type tag alone is not enough, because an object can carry a kind's tag without being of its
// class. Such a trigger gives null, as an unknown type does, which keeps the unchecked casts of
// the settings away from it.
const TriggerClassRow* TriggerClasses::Of(const CTrigger& trigger)
{
	const TriggerClassRow* row = Find(trigger.GetTypeTag());
	return row && row->isClass(trigger) ? row : nullptr;
}
