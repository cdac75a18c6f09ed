#include "LevelOutput.h"

#include "Game/LevelFiles/ActorFileReader.h"
#include "Game/LevelFiles/ActorFileWriter.h"
#include "Game/LevelFiles/LayerGeometryWriter.h"
#include "Game/LevelFiles/TriggerFile.h"
#include "io/IWriteFile.h"
#include "io/IXMLWriter.h"

#include <algorithm>
#include <functional>

namespace levelc
{
namespace
{
// Collects what the engine's XML writer writes.
class ByteWriteFile : public zov::io::IWriteFile
{
public:
	int write(const void* buffer, unsigned int size) override
	{
		bytes.append(static_cast<const char*>(buffer), size);
		return static_cast<int>(size);
	}
	bool seek(long, bool) override { return false; }
	long getPos() const override { return static_cast<long>(bytes.size()); }
	const char* getFileName() const override { return "levelc"; }

	std::string bytes;
};

std::string XmlBytes(const std::function<void(zov::io::IXMLWriter&)>& write)
{
	auto* file = new ByteWriteFile;
	zov::io::IXMLWriter* writer = zov::io::createIXMLWriter(file);
	write(*writer);
	writer->drop();
	std::string bytes = std::move(file->bytes);
	file->drop();
	return bytes;
}

template <typename Bytes>
std::string AsString(const Bytes& bytes)
{
	return std::string(bytes.begin(), bytes.end());
}
} // namespace

std::vector<OutputFile> LevelOutput::Encode(CompiledLevel level)
{
	const LevelEntry& e = *level.entry;
	std::vector<OutputFile> files;
	files.push_back({e.layerFile, AsString(LayerGeometryWriter::Encode(level.scenery))});
	files.push_back({e.physicsFile, AsString(level.ground.Write())});
	if (ActorFileReader::IsXmlName(e.actorFile.c_str()))
		files.push_back({e.actorFile, XmlBytes([&](zov::io::IXMLWriter& w)
		                                       { ActorFileWriter::WriteXml(w, level.actors); })});
	else
		files.push_back({e.actorFile, AsString(ActorFileWriter::EncodeBinary(level.actors))});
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
