#pragma once
// The last data file that could not be loaded, and why. Loaders note each
// failure here instead of printing it; when the game cannot go on without the
// file (the resource error) this is the one line the player is shown.
#include <string>

class ResourceFailure
{
public:
	static void Note(const std::string& file, const std::string& reason);
	// Notes the failure unless the last one noted is about file already (the
	// loader below said more precisely why).
	static void NoteUnlessSaid(const std::string& file, const std::string& reason);
	// "file: reason" of the last noted failure; empty when none was noted.
	static std::string Line();
	static void Clear();
};
