#pragma once

// Reads the text manifest of a sprite bank into a Bank. Errors name the
// manifest file and line ("ui.manifest:12: unknown module 'head'").
#include "CelpackModel.h"

#include <string>
#include <string_view>

namespace celpack
{

class CelpackManifest
{
public:
	// fileName is used in messages only.
	static bool Parse(std::string_view text, const std::string& fileName, Bank& out, std::string& error);
};

} // namespace celpack
