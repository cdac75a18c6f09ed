// Reads the input as a catalog configuration (and as the previous one);
// an accepted file must keep the format's limits.
#include "QPM_Lite/QPMConfig.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::span<const uint8_t> bytes(data, size);
	const auto games = QPMConfig::Parse(bytes, "FR");
	if (games)
		for (const QPMGameConfig& g : *games)
			if (g.fileName.size() > 14 || g.url.size() > 127 || g.rating < 0 || g.rating > 10 ||
			    games->size() > size_t(QPMConfig::kMaxGames))
				std::abort();
	QPMConfig::PreviousPrices(bytes, "XX");
	return 0;
}
