#pragma once
// The level editor's file commands on the running level. Saves go to the
// editor folder ($QUILLMOTH_EDITOR_DIR, else $XDG_DATA_HOME/quillmoth/editor,
// else ~/.local/share/quillmoth/editor), each file built whole in memory and
// written through the save files' temp-file-and-rename; loads read the whole
// file first and replace the level's objects only when it was good. Every
// path and outcome is logged.
#include <string>
#include <vector>

class IEditorLevel;

class EditorLevelFiles
{
public:
	explicit EditorLevelFiles(IEditorLevel& level) : m_level(level) {}

	// The absolute editor folder, made when missing; empty (logged) when it cannot be.
	static std::string Folder();
	// base(file): the name without folder and extension.
	static std::string Base(const std::string& file);

	// The trigger file under its own name in the editor folder.
	bool SaveTriggers();
	// The editor folder's copy of the trigger file when there is one, else the level's.
	bool LoadTriggers();
	bool SaveActors();
	bool SavePhysics();
	// Ground, actors, triggers and pickups, each as base + "_saved" + extension.
	bool SaveCurrentLevel();
	bool LoadActors(const std::string& file);
	bool LoadPhysics(const std::string& file);
	// A layer geometry file as the level's scenery.
	bool LoadForeground(const std::string& file);
	// The level table's entry `index`: its ground, triggers and actors.
	bool LoadLevel(int index);

private:
	bool Write(const std::string& folder, const std::string& name, const std::string& bytes);
	bool ReadTriggers(const std::string& file, std::vector<struct TriggerRecord>& records, int& largestId);
	bool ReplaceTriggersFrom(const std::string& file);
	bool ReplaceActorsFrom(const std::string& file);
	std::string ActorBytes() const;
	std::string TriggerBytes() const;
	std::string BonusBytes() const;

	IEditorLevel& m_level;
};
