#pragma once
// The game's side of the trigger kinds: each kind's class, its create
// function and the settings the editor's Properties window shows, bound by
// `Type` to the plain rows of LevelData/TriggerKinds (which the level
// compiler reads without the game). A new kind is a row there, a row here and
// its own class files.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class BonusManager;
class CTrigger;
struct ActorRecord;
struct TriggerRecord;

// What the level lends the create functions: the treasure box's pickups and
// the enemies an empty box calls out.
struct TriggerLevelParts
{
	BonusManager* bonuses = nullptr;
	std::function<void(const ActorRecord&)> spawnActor;
};

// How the editor shows and takes a setting.
enum class TriggerSettingShape
{
	Number,
	// Shown "1" or "0".
	Flag,
	// A tick of the window; its text row stays empty.
	Tick,
	// One of the choices; the value is its row.
	Choice,
	// One of the choices; the value is the bit of its row.
	BitChoice,
	// A level of the level table; the value is its index.
	Level,
	// "x,y": the value and the second value.
	Point,
};

// One setting of a kind in the editor, read from and written to the live trigger.
struct TriggerSetting
{
	const char* label;
	TriggerSettingShape shape;
	int (*get)(const CTrigger&);
	// `y` is a Point's second value, unused otherwise.
	void (*set)(CTrigger&, int value, int y);
	std::span<const wchar_t* const> choices = {};
	// A Point's second value.
	int (*getY)(const CTrigger&) = nullptr;
};

struct TriggerClassRow
{
	int32_t type;
	// The kind's trigger, or null when the level parts cannot build it (it
	// then stands as a placeholder).
	std::unique_ptr<CTrigger> (*create)(const TriggerRecord&, const TriggerLevelParts&);
	// Whether the trigger is of the kind's class.
	bool (*isClass)(const CTrigger&);
	// In the order the editor's window lists them.
	std::span<const TriggerSetting> settings = {};
};

class TriggerClasses
{
public:
	// In `Type` order.
	static std::span<const TriggerClassRow> Rows();
	// The row of the type, or null.
	static const TriggerClassRow* Find(int32_t type);
	// The row of the trigger's kind when the trigger is of the kind's class
	// (a placeholder is not), else null.
	static const TriggerClassRow* Of(const CTrigger& trigger);
};
