// Feeds arbitrary text to the XML actor file reader. The records it hands
// over must fit the record; written back as XML they must read again with
// the same named words and bound trigger ids.
#include "FuzzXmlBuffer.h"
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/ActorFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
bool ReadAll(const uint8_t* data, size_t size, std::vector<ActorRecord>& records)
{
	std::string error;
	const auto keep = [&records](const ActorRecord& r)
	{
		if (!r.TriggersFit())
			std::abort();
		records.push_back(r);
		return true;
	};
	return zov::fuzz::readXml(data, size,
	                          [&](zov::io::IXMLReader& reader)
	                          { return ActorFileReader::ReadXml(reader, keep, error); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::vector<ActorRecord> first;
	if (!ReadAll(data, size, first))
		return 0;
	const auto bytes =
	    zov::fuzz::writeXml([&](zov::io::IXMLWriter& w) { ActorFileWriter::WriteXml(w, first); });
	std::vector<ActorRecord> again;
	if (!ReadAll(bytes.data(), bytes.size(), again) || again.size() != first.size())
		std::abort();
	for (std::size_t i = 0; i < first.size(); ++i)
	{
		for (int w = 0; w < ActorRecord::PlainNamedWords; ++w)
			if (again[i].words[w] != first[i].words[w])
				std::abort();
		if (again[i].TriggerCount() != first[i].TriggerCount())
			std::abort();
	}
	return 0;
}
