// Feeds arbitrary text to the pickup file reader; what it accepts must survive
// the writer and a second read unchanged.
#include "FuzzXmlBuffer.h"
#include "Game/LevelData/BonusFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
bool ReadAll(const uint8_t* data, size_t size, std::vector<BonusFile::Pickup>& pickups)
{
	std::string error;
	return zov::fuzz::readXml(
	    data, size, [&](zov::io::IXMLReader& reader) { return BonusFile::Read(reader, pickups, error); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::vector<BonusFile::Pickup> first;
	if (!ReadAll(data, size, first))
		return 0;
	const auto bytes = zov::fuzz::writeXml([&](zov::io::IXMLWriter& w) { BonusFile::Write(w, first); });
	std::vector<BonusFile::Pickup> again;
	if (!ReadAll(bytes.data(), bytes.size(), again) || again != first)
		std::abort();
	return 0;
}
