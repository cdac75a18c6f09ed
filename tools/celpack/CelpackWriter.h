#pragma once

// Lays out a Bank as the bytes of a .celpack file: header, module, rectangle,
// frame, frame-module, animation and animation-frame tables, then the UTF-16
// text section last. The same bank always gives the same bytes.
#include "CelpackModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace celpack
{

class CelpackWriter
{
public:
	// Image sizes must be filled in. fileName is used in messages only.
	static bool Write(const Bank& bank, const std::string& fileName, std::vector<uint8_t>& out,
	                  std::string& error);
};

} // namespace celpack
