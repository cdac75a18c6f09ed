#pragma once
// Opens a level's actor, trigger and pickup files through the engine's file
// system and runs the matching reader; a file that cannot be opened or is
// malformed is reported with its name and the reason, and the load fails.
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/TriggerRecord.h"

#include <string>
#include <vector>

namespace zov::io
{
class IFileSystem;
}

class LevelFileLoader
{
public:
	// Takes one printf-style line per failure; the game passes its error log.
	using Report = void (*)(const char* format, ...);

	LevelFileLoader(zov::io::IFileSystem* fileSystem, Report report) : m_fs(fileSystem), m_report(report) {}

	// XML when the base name contains ".xml", binary otherwise; an empty
	// base name fails.
	bool LoadActors(const char* fileName, const ActorFileReader::Sink& sink) const;
	// Appends to `triggers`; largestId rises to the largest id read.
	bool LoadTriggers(const char* fileName, std::vector<TriggerRecord>& triggers, int& largestId) const;
	// A level without a pickup file (null or empty name) has none: true.
	bool LoadPickups(const char* fileName, std::vector<BonusFile::Pickup>& pickups) const;

private:
	bool Failed(const char* kind, const char* fileName, const std::string& reason) const;
	// Runs `read` over an XML reader on the file; false (reported) when it cannot be opened.
	template <class Read>
	bool WithXmlReader(const char* kind, const char* fileName, Read read) const;

	zov::io::IFileSystem* m_fs;
	Report m_report;
};
