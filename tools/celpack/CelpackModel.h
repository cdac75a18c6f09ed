#pragma once

// What a manifest describes, after names have been resolved to indices: the
// content of one sprite bank, ready to be laid out as a .celpack file.
#include <cstdint>
#include <string>
#include <vector>

namespace celpack
{

struct ImageEntry
{
	std::string name; // as stored in the bank: relative to the bank's folder
	int line = 0;     // manifest line that declared it
	int width = 0;    // pixel size, filled in before writing
	int height = 0;
};

struct ModuleEntry
{
	std::string name;
	int image = 0;
	int x = 0, y = 0, w = 0, h = 0; // rectangle in image pixels
	int sizeX = 0, sizeY = 0;       // size in design pixels
	std::u16string description;
	int line = 0;
};

struct PieceEntry
{
	int index = 0; // module index, or frame index when nested
	int x = 0, y = 0;
	int flags = 0; // 0x01 flip x, 0x02 flip y, 0x04 rotate 90, 0x10 nested frame
};

struct RectEntry
{
	int left = 0, top = 0, right = 0, bottom = 0;
};

struct FrameEntry
{
	std::string name;
	std::u16string description;
	std::vector<PieceEntry> pieces;
	std::vector<RectEntry> rects;
	bool hasBounds = false;
	RectEntry bounds;
	int line = 0;
};

struct StepEntry
{
	int frame = 0;
	int ticks = 0;
	int dx = 0, dy = 0;
	int flags = 0;
};

struct AnimEntry
{
	std::string name;
	std::u16string description;
	std::vector<StepEntry> steps;
	int line = 0;
};

struct Bank
{
	int designWidth = 0, designHeight = 0; // 0: the full 1280x720 design screen
	std::vector<ImageEntry> images;
	std::vector<ModuleEntry> modules;
	std::vector<FrameEntry> frames;
	std::vector<AnimEntry> anims;
};

} // namespace celpack
