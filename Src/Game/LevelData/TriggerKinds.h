#pragma once
// The one table of trigger kinds as plain data, one row per `Type`: the name
// level sources and the level compiler use, the editor's label and its line
// in the New window, and the fields the kind's file elements carry. The level
// compiler, the trigger file reader and the editor read it; the game binds
// each kind to its class and create function in AI/Trigger/TriggerClasses.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// How a field's text reads.
enum class TriggerFieldType
{
	Number,
	// One of the field's words.
	Word,
	// The name of a level of the level table.
	LevelName,
};

struct TriggerField
{
	// "element.attribute": the file's element and attribute, also the
	// property name of level sources and the Tiled project.
	const char* word;
	TriggerFieldType type = TriggerFieldType::Number;
	// The texts a Word field takes.
	std::span<const char* const> words = {};

	std::string_view Element() const;
	std::string_view Attribute() const;
};

struct TriggerKindRow
{
	int32_t type;
	// The name in level sources ("ClimbUp").
	const char* name;
	// The editor's label ("Climb") and its line in the New window.
	const wchar_t* editorLabel;
	int editorLine;
	// In the order the level compiler writes them.
	std::span<const TriggerField> fields = {};
	// The kind the editor's Type row marks for a trigger of this kind; 0: its own.
	int32_t editorShownAs = 0;
};

class TriggerKinds
{
public:
	// In `Type` order.
	static std::span<const TriggerKindRow> Rows();
	// The row of the type, or null.
	static const TriggerKindRow* Find(int32_t type);
	// The row of the name (exact), or null.
	static const TriggerKindRow* FindName(std::string_view name);
	// The rows in the editor's New-window order.
	static std::vector<const TriggerKindRow*> EditorList();
};
