#pragma once

// The named animations of a bank as the ids the game's code uses: the
// content of the bank's generated header.
#include "CelpackModel.h"
#include "IdHeader.h"

#include <string>
#include <vector>

namespace celpack
{

class CelpackAnimNames
{
public:
	// Every animation with a name (not "-"), by index. False with
	// "MANIFEST:LINE: ..." in error when a name is no usable C name.
	static bool Collect(const Bank& bank, const std::string& manifestPath,
	                    std::vector<toolfiles::NamedId>& out, std::string& error);
};

} // namespace celpack
