/*
 * Saves the running level's triggers, actors, pickups and ground into the editor's own folder, and
 * loads such files back into the level. The save methods ask Folder for a place to write, build
 * the XML from the live objects and pass the bytes to Write. The loaders read a file into
 * temporary records first and touch the level only when that worked, so an unreadable file leaves
 * the old content standing. LoadLevel combines them to switch to another level, using the file
 * names in CCurrentLevel.
 */
#include "GameState/Editor/EditorLevelFiles.h"

#include "AI/Common/BonusManager.h"
#include "AI/Framework/Actor.h"
#include "AI/Trigger/Trigger.h"
#include "Common/ErrorLog.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/LevelData/ActorFileWriter.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/LevelFileLoader.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/XmlBytes.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "Game/Save/SaveFile.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/Level/LevelActorWorld.h"
#include "ZovDevice.h"
#include "os/Printer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace
{
zov::io::IFileSystem* FileSystem()
{
	zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
	return device ? device->getFileSystem() : nullptr;
}

// Falls back to standard output when no logger has been set up.
void LogDone(const std::string& what)
{
	const std::string line = "editor: " + what;
	if (zov::os::Printer::Logger)
		zov::os::Printer::log(line.c_str(), zov::ELL_INFORMATION);
	else
		std::printf("%s\n", line.c_str());
}
} // namespace

// The first usable variable wins: QUILLMOTH_EDITOR_DIR, then XDG_DATA_HOME if it is an absolute
// path, then HOME. An empty variable counts as unset. The folder is created when missing, and an
// empty string means failure, which callers must check before building a path.
std::string EditorLevelFiles::Folder()
{
	namespace fs = std::filesystem;
	fs::path folder;
	const char* own = std::getenv("QUILLMOTH_EDITOR_DIR");
	const char* xdg = std::getenv("XDG_DATA_HOME");
	const char* home = std::getenv("HOME");
	if (own && *own)
		folder = own;
	else if (xdg && *xdg && fs::path(xdg).is_absolute())
		folder = fs::path(xdg) / "quillmoth" / "editor";
	else if (home && *home)
		folder = fs::path(home) / ".local" / "share" / "quillmoth" / "editor";
	else
	{
		LogError("editor: no folder for the editor's files (set QUILLMOTH_EDITOR_DIR or HOME)");
		return {};
	}
	std::error_code ec;
	folder = fs::absolute(folder, ec);
	if (!ec)
		fs::create_directories(folder, ec);
	// create_directories also returns false for a folder that already exists, so the error code
	// and is_directory decide instead.
	if (ec || !fs::is_directory(folder, ec))
	{
		LogError("editor: folder %s cannot be made: %s", folder.string().c_str(), ec.message().c_str());
		return {};
	}
	return folder.string();
}

// Drops the folders and the last extension: "a/b/stage.xml" becomes "stage".
std::string EditorLevelFiles::Base(const std::string& file)
{
	return std::filesystem::path(file).stem().string();
}

bool EditorLevelFiles::Write(const std::string& folder, const std::string& name, const std::string& bytes)
{
	const std::string path = (std::filesystem::path(folder) / name).string();
	std::string reason;
	if (!SaveFile::Write(path.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
	                     reason))
	{
		LogError("editor: %s not saved: %s", path.c_str(), reason.c_str());
		return false;
	}
	LogDone(path + " saved");
	return true;
}

std::string EditorLevelFiles::TriggerBytes() const
{
	std::vector<TriggerRecord> records;
	for (const CTrigger* t : m_level.GetWorld().GetTriggers())
		records.push_back(t->GetRecord());
	// The largest id is saved beside the records and handed back to the world by
	// ReplaceTriggersFrom.
	int largest = m_level.GetWorld().GetLargestTriggerId();
	return XmlBytes([&](zov::io::IXMLWriter& w) { TriggerFile::Write(w, records, largest); });
}

std::string EditorLevelFiles::ActorBytes() const
{
	std::vector<ActorRecord> records;
	for (const CActor* a : m_level.GetWorld().GetAllActors())
	{
		ActorRecord r = a->GetRecord();
		// The bindings as they stand now (the link tool changes them).
		const std::vector<int>& ids = a->GetBandTriggerIDs();
		// The first word of the block holds the number of bindings and the words after it the ids,
		// so ids beyond the room left are not saved. Bindings 7 and 12 are stored as 2, 7, 12 and
		// then -1 up to LastTriggerWord; with no bindings the count word is -1 too.
		const int count =
		    std::min<int>(int(ids.size()), ActorRecord::LastTriggerWord - ActorRecord::BandedTriggers);
		r.words[ActorRecord::BandedTriggers] = int16_t(count > 0 ? count : -1);
		for (int k = 0; k < count; ++k)
			r.words[ActorRecord::BandedTriggers + 1 + k] = int16_t(ids[std::size_t(k)]);
		for (int k = count; ActorRecord::BandedTriggers + 1 + k <= ActorRecord::LastTriggerWord; ++k)
			r.words[ActorRecord::BandedTriggers + 1 + k] = -1;
		records.push_back(r);
	}
	return XmlBytes([&](zov::io::IXMLWriter& w) { ActorFileWriter::WriteXml(w, records); });
}

std::string EditorLevelFiles::BonusBytes() const
{
	// Only the file's own pickups: what actors drop at run time is not saved.
	std::vector<BonusFile::Pickup> pickups;
	// Without a bonus manager the list stays empty, and a file with no pickups is still produced.
	if (const BonusManager* bonuses = m_level.GetBonusManager())
		for (const stBonus& b : bonuses->GetBonuses())
			pickups.push_back({b.nType, b.nX, b.nY});
	return XmlBytes([&](zov::io::IXMLWriter& w) { BonusFile::Write(w, pickups); });
}

// Keeps the level's own file name, with no "_saved" added, because LoadTriggers looks in the
// folder for exactly that name.
bool EditorLevelFiles::SaveTriggers()
{
	const std::string folder = Folder();
	return !folder.empty() &&
	       Write(folder, std::filesystem::path(CCurrentLevel::m_curLevelTriggersFile).filename().string(),
	             TriggerBytes());
}

// Uses the same name as SaveCurrentLevel, so each of the two overwrites the other's actor file.
bool EditorLevelFiles::SaveActors()
{
	const std::string folder = Folder();
	return !folder.empty() &&
	       Write(folder, Base(CCurrentLevel::m_curLevelLayerFile) + "_saved.xml", ActorBytes());
}

bool EditorLevelFiles::SavePhysics()
{
	const std::string folder = Folder();
	Physics* physics = Physics::msSingleton;
	if (folder.empty() || !physics)
		return false;
	const bool ok = physics->SaveEditorData(folder.c_str());
	if (ok)
		LogDone(folder + "/" + physics->GetMapName() + "_saved.bin saved");
	return ok;
}

// Tries all four files even if one fails, and returns true only when each was saved. Without
// physics the ground is reported as not saved and the three XML files are still written.
bool EditorLevelFiles::SaveCurrentLevel()
{
	const std::string folder = Folder();
	if (folder.empty())
		return false;
	Physics* physics = Physics::msSingleton;
	const std::string ground =
	    (physics ? physics->GetMapName() : Base(CCurrentLevel::m_curLevelPhyFile)) + "_saved.bin";
	// Folders are dropped from the names, so layers in "a/stage.xml" and triggers in "b/stage.xml"
	// would both become "stage_saved.xml". The ground cannot clash with these, as it ends in .bin.
	const std::string actors = Base(CCurrentLevel::m_curLevelLayerFile) + "_saved.xml";
	const std::string triggers = Base(CCurrentLevel::m_curLevelTriggersFile) + "_saved.xml";
	const std::string bonuses = Base(CCurrentLevel::m_curLevelBonusFile) + "_saved.xml";
	// Two files of one name would leave only the last: nothing is written.
	if (std::set<std::string>{ground, actors, triggers, bonuses}.size() != 4)
	{
		LogError("editor: the level's files share a base name (%s, %s, %s, %s): nothing saved",
		         ground.c_str(), actors.c_str(), triggers.c_str(), bonuses.c_str());
		return false;
	}
	bool ok = physics && physics->SaveEditorData(folder.c_str());
	if (ok)
		LogDone(folder + "/" + ground + " saved");
	else
		LogError("editor: %s/%s not saved", folder.c_str(), ground.c_str());
	// Write stands to the left of && so that an earlier failure does not skip it.
	ok = Write(folder, actors, ActorBytes()) && ok;
	ok = Write(folder, triggers, TriggerBytes()) && ok;
	ok = Write(folder, bonuses, BonusBytes()) && ok;
	return ok;
}

// Only reads and leaves the level alone, which lets LoadLevel use it as a trial before it commits
// to a level.
bool EditorLevelFiles::ReadTriggers(const std::string& file, std::vector<TriggerRecord>& records,
                                    int& largestId)
{
	LevelFileLoader loader(FileSystem(), LogError);
	largestId = 0;
	return loader.LoadTriggers(file.c_str(), records, largestId);
}

bool EditorLevelFiles::ReplaceTriggersFrom(const std::string& file)
{
	std::vector<TriggerRecord> records;
	int largest = 0;
	if (!ReadTriggers(file, records, largest))
	{
		LogError("editor: triggers of %s not loaded; the level keeps its own", file.c_str());
		return false;
	}
	std::vector<CTrigger*> triggers;
	// New triggers are created only after the whole file was read, and the world then takes the
	// complete list in one call together with the largest id.
	for (const TriggerRecord& r : records)
		triggers.push_back(m_level.CreateTrigger(r));
	m_level.GetWorld().ReplaceTriggers(std::move(triggers), largest);
	LogDone(file + " loaded");
	return true;
}

// Prefers the copy that SaveTriggers left in the editor's folder and falls back to the level's own
// file when there is none or no folder can be had.
bool EditorLevelFiles::LoadTriggers()
{
	std::string file = CCurrentLevel::m_curLevelTriggersFile;
	const std::string folder = Folder();
	if (!folder.empty())
	{
		const std::filesystem::path copy =
		    std::filesystem::path(folder) / std::filesystem::path(file).filename();
		std::error_code ec;
		if (std::filesystem::is_regular_file(copy, ec))
			file = copy.string();
	}
	return ReplaceTriggersFrom(file);
}

bool EditorLevelFiles::ReplaceActorsFrom(const std::string& file)
{
	// Records are collected first and no actor is made in the callback, so a file that fails
	// halfway costs the level none of its actors.
	std::vector<ActorRecord> records;
	LevelFileLoader loader(FileSystem(), LogError);
	if (!loader.LoadActors(file.c_str(),
	                       [&](const ActorRecord& r)
	                       {
		                       records.push_back(r);
		                       return true;
	                       }))
	{
		LogError("editor: actors of %s not loaded; the level keeps its own", file.c_str());
		return false;
	}
	m_level.ReleaseAllActors();
	for (const ActorRecord& r : records)
		m_level.GetWorld().LoadActor(r);
	// Runs once after the last actor is in. LoadLevel replaces the triggers before the actors, so
	// the new ones are in place by this call.
	m_level.GetWorld().ActorTriggerBanded();
	LogDone(file + " loaded");
	return true;
}

bool EditorLevelFiles::LoadActors(const std::string& file)
{
	return ReplaceActorsFrom(file);
}

// The file is parsed into a local map as a trial, and only then does CreateGround get the path.
// The preset reason is what gets logged when there is no physics or the file cannot be read.
bool EditorLevelFiles::LoadPhysics(const std::string& file)
{
	Physics* physics = Physics::msSingleton;
	std::vector<unsigned char> bytes;
	PhysicsMap map;
	std::string reason = "cannot be read";
	if (!physics || !SaveFile::Read(file.c_str(), bytes, 64u << 20) ||
	    !map.Read(bytes.data(), bytes.size(), PhysicsMap::Reader::Editor, reason))
	{
		LogError("editor: ground %s not loaded (%s); the level keeps its own", file.c_str(), reason.c_str());
		return false;
	}
	const bool ok = physics->CreateGround(file.c_str());
	if (ok)
		LogDone(file + " loaded");
	else
		LogError("editor: ground %s failed", file.c_str());
	return ok;
}

bool EditorLevelFiles::LoadForeground(const std::string& file)
{
	if (!m_level.LoadLevelBackground_editor(file.c_str()))
	{
		LogError("editor: scenery %s not loaded; the level keeps its own", file.c_str());
		return false;
	}
	LogDone(file + " loaded");
	return true;
}

// The index counts from 0, while the log counts from 1: index 4 is reported as level 5. An index
// outside the table returns false without a log line.
bool EditorLevelFiles::LoadLevel(int index)
{
	if (index < 0 || index >= CLevelTable::m_totalLevelNumber)
		return false;
	// Kept for the way back: the level id must be switched before InitLevelInfo and the course
	// values can follow it, so a failed trial repeats the same three steps with the old id.
	const int previous = CCurrentLevel::m_curLevelId;
	CCurrentLevel::m_curLevelId = index;
	CLevelTable::InitLevelInfo();
	// The actors read from here on ask the level for the new level's values.
	m_level.GetWorld().Course() = LevelCourseValues::FromCurrentLevel();
	std::vector<TriggerRecord> check;
	int largest = 0;
	if (!ReadTriggers(CCurrentLevel::m_curLevelTriggersFile, check, largest))
	{
		LogError("editor: level %d not loaded; the level stays", index + 1);
		CCurrentLevel::m_curLevelId = previous;
		CLevelTable::InitLevelInfo();
		m_level.GetWorld().Course() = LevelCourseValues::FromCurrentLevel();
		return false;
	}
	// Past the trigger trial there is no way back: a ground or actor file that fails from here on
	// is logged and the old part stays, yet the method returns true.
	LoadPhysics(CCurrentLevel::m_curLevelPhyFile);
	ReplaceTriggersFrom(CCurrentLevel::m_curLevelTriggersFile);
	ReplaceActorsFrom(CCurrentLevel::m_curLevelLayerFile);
	return true;
}
