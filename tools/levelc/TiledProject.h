#pragma once
// The Tiled project file for the level sources: it declares the actor
// classes with their words, the trigger kinds with their fields and the
// pickup kinds, so Tiled offers them by name.
#include <string>

namespace levelc
{
class TiledProject
{
public:
	// levelsFolder: the folder Tiled shows (data-src/levels), as given.
	static std::string Text(const std::string& levelsFolder);
};
} // namespace levelc
