/*
 * Converts the options to and from a fixed block of a version byte and two bytes per option, 1 + 2
 * * 7 = 15 in all.
 */
#include "Game/Save/OptionFileCodec.h"

#include <algorithm>
#include <cstdint>

std::array<unsigned char, OptionFileCodec::kFileSize> OptionFileCodec::Encode(const OPTION_DATA& options)
{
	std::array<unsigned char, kFileSize> out{};
	out[0] = 1;
	for (int i = 0; i < OPTION_DATA::COUNT; ++i)
	{
		// Low byte first: 500 is 0x01F4 and is stored as F4 01.
		const auto v = static_cast<std::uint16_t>(options.values[i]);
		out[1 + 2 * i] = static_cast<unsigned char>(v & 0xFF);
		out[2 + 2 * i] = static_cast<unsigned char>(v >> 8);
	}
	return out;
}

OptionFileCodec::Result OptionFileCodec::Decode(const unsigned char* data, std::size_t size, OPTION_DATA& out)
{
	if (!data || size == 0)
		return UNREADABLE;
	// Tested before the length, because another version may have a different size.
	if (data[0] != 1)
		return OTHER_VERSION;
	if (size < kFileSize)
		return UNREADABLE;
	OPTION_DATA o;
	// The cast restores the sign: FF FF becomes -1, which the clamping then raises to 0.
	for (int i = 0; i < OPTION_DATA::COUNT; ++i)
		o.values[i] = static_cast<std::int16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
	auto clamp = [&](int index, int high)
	{ o.values[index] = static_cast<std::int16_t>(std::clamp<int>(o.values[index], 0, high)); };
	clamp(OPTION_DATA::SFX_VOLUME, 1000);
	clamp(OPTION_DATA::BGM_VOLUME, 1000);
	clamp(OPTION_DATA::MOTION_SENSOR, 1000);
	clamp(OPTION_DATA::CONTROL_MODE, 1);
	o.values[OPTION_DATA::REORIENTATION] = o.values[OPTION_DATA::REORIENTATION] != 0 ? 1 : 0;
	out = o;
	return DECODED;
}
