/*
 * Hands each part of a compiled level to the writer of its format and pairs the bytes with the
 * path from the level's table entry. Nothing reaches the disk here: the caller gets the files in
 * memory, in the order scenery, ground, actors, triggers, pickups.
 */
#include "LevelOutput.h"

#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/ActorFileWriter.h"
#include "Game/LevelData/LayerGeometryWriter.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/XmlBytes.h"
#include "io/IWriteFile.h"
#include "io/IXMLWriter.h"

#include <algorithm>
#include <functional>

namespace levelc
{
namespace
{
template <typename Bytes>
std::string AsString(const Bytes& bytes)
{
	return std::string(bytes.begin(), bytes.end());
}
} // namespace

std::vector<OutputFile> LevelOutput::Encode(CompiledLevel level)
{
	// Precondition: level.entry is set, since it supplies the five paths.
	const LevelEntry& e = *level.entry;
	std::vector<OutputFile> files;
	files.push_back({e.layerFile, AsString(LayerGeometryWriter::Encode(level.scenery))});
	files.push_back({e.physicsFile, AsString(level.ground.Write())});
	if (ActorFileReader::IsXmlName(e.actorFile.c_str()))
		files.push_back({e.actorFile, XmlBytes([&](zov::io::IXMLWriter& w)
		                                       { ActorFileWriter::WriteXml(w, level.actors); })});
	else
		files.push_back({e.actorFile, AsString(ActorFileWriter::EncodeBinary(level.actors))});
	// Starting at 0 covers a level without triggers; ids 3, 7 and 5 give 7, which the trigger
	// writer needs before it begins.
	int largestId = 0;
	for (const TriggerRecord& t : level.triggers)
		largestId = std::max(largestId, t.id);
	files.push_back({e.triggerFile, XmlBytes([&](zov::io::IXMLWriter& w)
	                                         { TriggerFile::Write(w, level.triggers, largestId); })});
	files.push_back(
	    {e.bonusFile, XmlBytes([&](zov::io::IXMLWriter& w) { BonusFile::Write(w, level.pickups); })});
	return files;
}
} // namespace levelc
