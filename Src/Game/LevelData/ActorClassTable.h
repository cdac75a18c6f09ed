#pragma once
// Every actor class a level file may name, one row per class id, as plain
// data: the class name that level sources, the level compiler and the Tiled
// project use, the label the editor's New window offers and the sprite bank.
// The rows are the worlds' class lists (ActorClassRows/<World>.inc), which the
// game reads too for the create functions (AI/Framework/ActorClasses.h), so
// the level compiler reads them without the actors.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ActorClassEntry
{
	int id;
	// The class name ("CDog").
	const char* name;
	// The editor's label ("Dog"); null when the editor does not offer it.
	const char* label;
	// The sprite bank file; null when the class has none of its own.
	const char* bank;
};

class ActorClassTable
{
public:
	// Class ids run 0..ClassCount-1.
	static constexpr int ClassCount = 148;

	// Every row, grouped by world.
	static std::span<const ActorClassEntry> Rows();
	// The row of the id, or null.
	static const ActorClassEntry* Find(int classId);
	// The class name, or null for an id without a row.
	static const char* GetName(int classId);
	// The id of the class name, or -1. A name two ids share gives the smaller id.
	static int FindId(std::string_view name);

	// Rows a test program gives ids no world uses; they answer before the
	// table's rows. The span must outlive its use; an empty one removes them.
	static void SetTestRows(std::span<const ActorClassEntry> rows);

	// One line of the editor's New window and the class id it writes (-1: none).
	struct EditorEntry
	{
		std::string label;
		int classId;
	};
	// The labels in the New window's order, each with its class id.
	static std::vector<EditorEntry> EditorList();
	// The class id of an offered label (exact, case-sensitive), else -1.
	static int FindEditorId(std::string_view label);
};
