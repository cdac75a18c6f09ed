// Feeds arbitrary bytes to the binary actor file reader. The records it hands
// over must fit the record and survive the writer and a second read.
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/ActorFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::vector<ActorRecord> records;
	std::string error;
	const auto keep = [&records](const ActorRecord& r)
	{
		if (!r.TriggersFit() || r.words[ActorRecord::SourceCount] >= ActorRecord::WordCount)
			std::abort();
		records.push_back(r);
		return true;
	};
	if (!ActorFileReader::ReadBinary(data, size, keep, error))
		return 0;
	const std::vector<ActorRecord> first = std::move(records);
	const auto bytes = ActorFileWriter::EncodeBinary(first);
	records.clear();
	if (!ActorFileReader::ReadBinary(bytes.data(), bytes.size(), keep, error) ||
	    records.size() != first.size())
		std::abort();
	for (std::size_t i = 0; i < first.size(); ++i)
		for (int w = 0; w < ActorRecord::SourceCount; ++w)
			if (records[i].words[w] != first[i].words[w])
				std::abort();
	return 0;
}
