#pragma once
// Writes actor records in both actor-file encodings, byte for byte the same
// for the same records: the level compiler writes the binary files, the level
// editor saves XML.
#include "Game/LevelData/ActorRecord.h"

#include <vector>

namespace zov::io
{
class IXMLWriter;
}

class ActorFileWriter
{
public:
	// Each record as short as the binary reader allows: it stops after the
	// last word that differs from what the reader holds from the record before.
	static std::vector<unsigned char> EncodeBinary(const std::vector<ActorRecord>& records);
	// Header, `Actors`, and per record the given words 0..66 and its bound triggers.
	static void WriteXml(zov::io::IXMLWriter& writer, const std::vector<ActorRecord>& records);
};
