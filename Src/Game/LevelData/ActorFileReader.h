#pragma once
// Reads a level's actor file, binary or XML, into actor records handed one by
// one to a sink (the level builds an actor from each). A malformed file stops
// the read with a reason; records already handed over stay with the sink.
#include "Game/LevelData/ActorRecord.h"
#include "io/IZovXMLReader.h"

#include <cstddef>
#include <functional>
#include <string>

class ActorFileReader
{
public:
	// False stops the read (the actor could not be built).
	using Sink = std::function<bool(const ActorRecord&)>;

	// True when the file's base name asks for the XML reader (it contains ".xml").
	static bool IsXmlName(const char* fileName);

	// Records of n < 128 words each; words from n upwards keep the previous
	// record's values.
	static bool ReadBinary(const unsigned char* data, std::size_t size, const Sink& sink, std::string& error);
	static bool ReadXml(zov::io::IXMLReader& reader, const Sink& sink, std::string& error);
};
