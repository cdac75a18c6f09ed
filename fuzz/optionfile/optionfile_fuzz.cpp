// Feeds arbitrary bytes to the "option.sav" reader; every decoded value must
// lie in its range and survive an encode and a second decode.
#include "Game/Save/OptionFileCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	OPTION_DATA options;
	if (OptionFileCodec::Decode(data, size, options) != OptionFileCodec::DECODED)
		return 0;
	for (int i : {OPTION_DATA::SFX_VOLUME, OPTION_DATA::BGM_VOLUME, OPTION_DATA::MOTION_SENSOR})
		if (options.values[i] < 0 || options.values[i] > 1000)
			std::abort();
	for (int i : {OPTION_DATA::CONTROL_MODE, OPTION_DATA::REORIENTATION})
		if (options.values[i] < 0 || options.values[i] > 1)
			std::abort();
	const auto bytes = OptionFileCodec::Encode(options);
	OPTION_DATA again;
	if (OptionFileCodec::Decode(bytes.data(), bytes.size(), again) != OptionFileCodec::DECODED ||
	    std::memcmp(options.values, again.values, sizeof options.values) != 0)
		std::abort();
	return 0;
}
