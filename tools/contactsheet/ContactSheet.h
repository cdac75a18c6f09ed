#pragma once

// Lays one frame of each animation of a sprite bank side by side, with the
// frame origin and the collision rectangles marked, so a whole bank can be
// looked at in one picture.
#include "CelpackModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace contactsheet
{

struct Rgba
{
	int width = 0, height = 0;
	std::vector<uint8_t> pixels; // RGBA rows, top first
};

class ContactSheet
{
public:
	// Each of the bank's images is read from imageDir/NAME; false with a
	// message when one is missing or unreadable.
	static bool LoadImages(const celpack::Bank& bank, const std::string& imageDir, std::vector<Rgba>& images,
	                       std::string& error);
	// The middle step of each animation, in animation order, columns across.
	static Rgba Compose(const celpack::Bank& bank, const std::vector<Rgba>& images, int columns);
	static bool WritePng(const Rgba& sheet, const std::string& path, std::string& error);
};

} // namespace contactsheet
