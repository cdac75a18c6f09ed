/*
 * Opens level files, hands their content to the matching reader and turns any failure into one
 * reported line and a false result. XML files share one helper that owns the file and reader
 * references, while the binary actor format is first read whole into memory. Records go straight
 * to the caller's sink or vector, so a failed load may already have delivered some.
 */
#include "Game/LevelData/LevelFileLoader.h"

#include "Game/LevelData/TriggerFile.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"

#include <cstring>
#include <string>
#include <vector>

bool LevelFileLoader::Failed(const char* kind, const char* fileName, const std::string& reason) const
{
	// The report is optional; the result is false either way, so callers can return this call
	// directly.
	if (m_report)
		m_report("%s %s: %s", kind, fileName ? fileName : "(none)", reason.c_str());
	return false;
}

template <class Read>
bool LevelFileLoader::WithXmlReader(const char* kind, const char* fileName, Read read) const
{
	zov::io::IReadFile* file = m_fs && fileName ? m_fs->createAndOpenFile(fileName) : nullptr;
	if (!file)
		return Failed(kind, fileName, "cannot be opened");
	zov::io::IXMLReader* reader = m_fs->createXMLReader(file);
	// Released before the reader is tested, so the loader gives up its reference exactly once on
	// both paths.
	file->drop();
	if (!reader)
		return Failed(kind, fileName, "cannot be opened");
	std::string error;
	const bool ok = read(*reader, error);
	// The reader is dropped before reporting, which needs only the copied error text.
	reader->drop();
	return ok || Failed(kind, fileName, error);
}

bool LevelFileLoader::LoadActors(const char* fileName, const ActorFileReader::Sink& sink) const
{
	// Only the part after the last slash counts: "levels/" has an empty base name and fails here.
	const char* slash = fileName ? std::strrchr(fileName, '/') : nullptr;
	if (!fileName || !*(slash ? slash + 1 : fileName))
		return Failed("actor file", fileName, "no file name");
	if (ActorFileReader::IsXmlName(fileName))
		return WithXmlReader("actor file", fileName,
		                     [&](zov::io::IXMLReader& reader, std::string& error)
		                     { return ActorFileReader::ReadXml(reader, sink, error); });

	zov::io::IReadFile* file = m_fs ? m_fs->createAndOpenFile(fileName) : nullptr;
	if (!file)
		return Failed("actor file", fileName, "cannot be opened");
	const long size = file->getSize();
	// A size of zero or less gives an empty buffer, so a negative size is never converted into a
	// huge allocation.
	std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
	// A short read is refused here, so the decoder does not mistake a partly filled buffer for a
	// complete file.
	const bool whole = file->read(bytes.data(), static_cast<unsigned int>(bytes.size())) == size;
	file->drop();
	if (!whole)
		return Failed("actor file", fileName, "cannot be read whole");
	std::string error;
	return ActorFileReader::ReadBinary(bytes.data(), bytes.size(), sink, error) ||
	       Failed("actor file", fileName, error);
}

bool LevelFileLoader::LoadTriggers(const char* fileName, std::vector<TriggerRecord>& triggers,
                                   int& largestId) const
{
	return WithXmlReader("trigger file", fileName,
	                     [&](zov::io::IXMLReader& reader, std::string& error)
	                     { return TriggerFile::Read(reader, triggers, largestId, error); });
}

bool LevelFileLoader::LoadPickups(const char* fileName, std::vector<BonusFile::Pickup>& pickups) const
{
	// Pickups are optional, so no name is a success that leaves the vector alone; a name that
	// cannot be opened is still a failure.
	if (!fileName || !*fileName)
		return true;
	return WithXmlReader("pickup file", fileName,
	                     [&](zov::io::IXMLReader& reader, std::string& error)
	                     { return BonusFile::Read(reader, pickups, error); });
}
