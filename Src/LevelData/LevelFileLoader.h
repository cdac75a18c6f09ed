#pragma once
// Opens a level's actor, trigger and pickup files through the engine's file
// system and runs the matching reader; a file that cannot be opened or is
// malformed is logged with its name and the reason, and the load fails.
#include "LevelData/ActorFileReader.h"
#include "LevelData/BonusFile.h"
#include "LevelData/TriggerRecord.h"

#include <vector>

namespace zov::io
{
class IFileSystem;
}

class LevelFileLoader
{
public:
	explicit LevelFileLoader(zov::io::IFileSystem* fileSystem) : m_fs(fileSystem) {}

	// XML when the base name contains ".xml", binary otherwise; an empty
	// base name fails.
	bool LoadActors(const char* fileName, const ActorFileReader::Sink& sink) const;
	// Appends to `triggers`; largestId rises to the largest id read.
	bool LoadTriggers(const char* fileName, std::vector<TriggerRecord>& triggers, int& largestId) const;
	// A level without a pickup file (null or empty name) has none: true.
	bool LoadPickups(const char* fileName, std::vector<BonusFile::Pickup>& pickups) const;

private:
	zov::io::IFileSystem* m_fs;
};
