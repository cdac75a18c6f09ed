#pragma once
// Reads and writes a level's trigger file (wide XML, root `Triggers`): one
// `Trigger` per trigger in list order, its `Box` and `Flag`, then its own elements.
#include "Game/LevelData/TriggerRecord.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <string>
#include <vector>

class TriggerFile
{
public:
	// Appends the file's triggers and raises largestId to the largest id read.
	// An unknown `Type`, a malformed `Box` or `Flag` stops with a reason.
	static bool Read(zov::io::IXMLReader& reader, std::vector<TriggerRecord>& triggers, int& largestId,
	                 std::string& error);
	// Triggers with id 0 are numbered from largestId + 1 on (which moves along).
	static void Write(zov::io::IXMLWriter& writer, std::vector<TriggerRecord>& triggers, int& largestId);
};
