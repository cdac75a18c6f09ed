#pragma once
// The bytes of "option.sav": version 1, then the seven int16 options
// little-endian. Decoding brings every value into its range.
#include "Game/Save/SaveData.h"

#include <array>
#include <cstddef>

class OptionFileCodec
{
public:
	static constexpr std::size_t kFileSize = 15;
	enum Result
	{
		DECODED,
		UNREADABLE,    // empty, or version 1 cut short
		OTHER_VERSION, // the caller changes nothing
	};

	static std::array<unsigned char, kFileSize> Encode(const OPTION_DATA& options);
	// Volumes and motion sensor into 0-1000, control mode and reorientation
	// into 0-1; the language is left for the caller to check.
	static Result Decode(const unsigned char* data, std::size_t size, OPTION_DATA& out);
};
