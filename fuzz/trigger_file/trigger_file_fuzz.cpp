// Feeds arbitrary text to the trigger file reader. What it accepts must have
// known types and survive the writer and a second read with the same
// rectangles, ids, flags and element counts.
#include "FuzzXmlBuffer.h"
#include "Game/LevelData/TriggerFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
bool ReadAll(const uint8_t* data, size_t size, std::vector<TriggerRecord>& triggers, int& largest)
{
	std::string error;
	return zov::fuzz::readXml(data, size,
	                          [&](zov::io::IXMLReader& reader)
	                          { return TriggerFile::Read(reader, triggers, largest, error); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::vector<TriggerRecord> first;
	int largest = 0;
	if (!ReadAll(data, size, first, largest))
		return 0;
	for (const TriggerRecord& t : first)
		if (!TriggerRecord::IsKnownType(t.type) || t.id > largest)
			std::abort();
	const auto bytes =
	    zov::fuzz::writeXml([&](zov::io::IXMLWriter& w) { TriggerFile::Write(w, first, largest); });
	std::vector<TriggerRecord> again;
	int largestAgain = 0;
	if (!ReadAll(bytes.data(), bytes.size(), again, largestAgain) || again.size() != first.size())
		std::abort();
	for (std::size_t i = 0; i < first.size(); ++i)
	{
		const TriggerRecord& a = first[i];
		const TriggerRecord& b = again[i];
		if (a.type != b.type || a.id != b.id || a.left != b.left || a.top != b.top || a.right != b.right ||
		    a.bottom != b.bottom || a.flags != b.flags || a.elements.size() != b.elements.size())
			std::abort();
	}
	return 0;
}
