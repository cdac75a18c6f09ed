#pragma once
// The bytes of a compiled level's five files, named as the level table names
// them, written with the game's own writers.
#include "LevelCompiler.h"

#include <string>
#include <vector>

namespace levelc
{
struct OutputFile
{
	// As the game opens it: "data/levels/<level>/<file>".
	std::string gamePath;
	std::string bytes;
};

class LevelOutput
{
public:
	// The actor file is XML when its name asks for it. Triggers without an id
	// are numbered after the largest one.
	static std::vector<OutputFile> Encode(CompiledLevel level);
};
} // namespace levelc
