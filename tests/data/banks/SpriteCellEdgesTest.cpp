// A sprite sheet is cut into cells by its modules: a drawing that reaches a
// cell's edge is sliced there (a straight edge through a smoke puff) and the
// part beyond lands in the neighbouring cell, where it hangs in mid-air when
// that cell is painted. No drawing of any built bank runs across its
// module's edge, unless the module is one slice of a larger picture whose
// frames paint it edge to edge with its neighbours, a side drawn all along
// (a fill meant to tile), or a cut listed as one that never shows.
#include "Utility/Celbank.h"
#include "io/CReadFile.h"
#include "video/CImageLoaderPng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A faint antialiased fringe does not show; a stroke or fill does.
constexpr int VisibleAlpha = 48;

struct CellPixels
{
	zov::video::IImage* image = nullptr;
	int w = 0, h = 0;
	bool Drawn(int x, int y) const
	{
		return x >= 0 && y >= 0 && x < w && y < h && image->getPixel(x, y).getAlpha() >= VisibleAlpha;
	}
};

struct ModuleBox
{
	int left, top, right, bottom;
};

ModuleBox BoxOf(const CelbankModule& m, int w, int h)
{
	return {int(std::lround(m.leftU * w)), int(std::lround(m.topV * h)), int(std::lround(m.rightU * w)),
	        int(std::lround(m.bottomV * h))};
}

// Sides of each module that some frame paints flush against another piece
// (a slice of a bigger picture continues there). Bit 0 left, 1 top, 2 right, 3 bottom.
std::map<int, int> JoinedSides(const Celbank& bank)
{
	std::map<int, int> joined;
	for (int f = 0; f < bank.GetNumberOfFrames(); ++f)
	{
		const CelbankFrame frame = bank.GetFrame(f);
		struct Placed
		{
			int module, x, y, w, h;
		};
		std::vector<Placed> pieces;
		for (int n = 0; n < frame.numFModules; ++n)
		{
			const CelbankFModule e = bank.GetFModule(f, n);
			if (e.flags & 0x10)
				continue;
			const CelbankModule m = bank.GetModule(e.index);
			pieces.push_back({e.index, int(e.x), int(e.y), int(m.sizeX), int(m.sizeY)});
		}
		for (const Placed& a : pieces)
			for (const Placed& b : pieces)
			{
				if (&a == &b)
					continue;
				const bool rowsMeet = a.y < b.y + b.h && b.y < a.y + a.h;
				const bool colsMeet = a.x < b.x + b.w && b.x < a.x + a.w;
				if (rowsMeet && std::abs(a.x - (b.x + b.w)) <= 1)
					joined[a.module] |= 1;
				if (colsMeet && std::abs(a.y - (b.y + b.h)) <= 1)
					joined[a.module] |= 2;
				if (rowsMeet && std::abs(a.x + a.w - b.x) <= 1)
					joined[a.module] |= 4;
				if (colsMeet && std::abs(a.y + a.h - b.y) <= 1)
					joined[a.module] |= 8;
			}
	}
	return joined;
}

// Modules cut on purpose: the cut is real but never shows a player, for the
// reason given. Each names the sides its drawing may run across (left, top,
// right, bottom); the test holds that it still runs across at least one of
// them and across no other, so a new cut elsewhere is still caught.
struct CutOnPurpose
{
	std::string modules;
	std::string sides;
	std::string why;
};
// A far background's strips end where the picture ends: the level slides it
// between its ends, or holds it at its left end, so neither comes into view,
// and its foot is the screen's bottom edge.
const char* const kBackdropEnds = "the far background's own ends and foot, which never come into view";
const std::multimap<std::string, CutOnPurpose> kCutOnPurpose = {
    {"lv03/far_bg", {"1-2", "left right", kBackdropEnds}},
    {"lv03/far_bg_cold", {"1-2", "left right", kBackdropEnds}},
    {"lv05/far_bg", {"2", "left right bottom", kBackdropEnds}},
    {"lv_elect/far_bg", {"1", "left right", kBackdropEnds}},
    {"lv_elect/far_bg", {"2", "left right bottom", kBackdropEnds}},
    {"lv_planet/far_bg", {"1-2", "left right", kBackdropEnds}},
    {"lv_scrapton/far_bg", {"1-2", "left right", kBackdropEnds}},
    {"lv_thron/far_bg", {"1-2", "left right", kBackdropEnds}},
    {"lv_underwater/bluedoor",
     {"1-70", "bottom",
      "the sinking door is cut at the floor's line, so it goes into the ground, not over it"}},
    {"main_menu2",
     {"3", "right", "the slider's fill ends where the game clips it to the value, under the knob"}},
    {"splash", {"1", "left right", "the menu backdrop's hills span the screen: their ends are its edges"}},
    {"level_end/lava",
     {"0-3", "left right",
      "lava laid edge to edge: the room beside each stretch holds it running on, so seams sample lava"}},
};

int SideBits(const std::string& text)
{
	int bits = 0;
	std::istringstream words(text);
	std::string word;
	while (words >> word)
		bits |= word == "left" ? 1 : word == "top" ? 2 : word == "right" ? 4 : word == "bottom" ? 8 : 0;
	return bits;
}

std::set<int> ModuleList(const std::string& text)
{
	std::set<int> modules;
	std::istringstream words(text);
	std::string word;
	while (words >> word)
	{
		const auto dash = word.find('-');
		const int first = std::stoi(word.substr(0, dash));
		const int last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
		for (int m = first; m <= last; ++m)
			modules.insert(m);
	}
	return modules;
}

TEST(SpriteCellEdges, NoDrawingRunsAcrossTheEdgeOfItsCell)
{
	const std::filesystem::path root = std::filesystem::path(QM_DATA_DIR) / "2d";
	int modulesChecked = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
	{
		if (entry.path().extension() != ".celpack")
			continue;
		const std::string name = entry.path().lexically_relative(root).replace_extension().generic_string();
		std::ifstream in(entry.path(), std::ios::binary);
		const std::vector<zov::u8> bytes{std::istreambuf_iterator<char>(in),
		                                 std::istreambuf_iterator<char>()};
		Celbank bank;
		const std::string path = "data/2d/" + name + ".celpack";
		ASSERT_TRUE(bank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size())) << name;
		const std::map<int, int> joined = JoinedSides(bank);
		// Per module: the sides it may run across, and why.
		std::map<int, std::pair<int, std::string>> onPurpose;
		const auto [purposeFirst, purposeLast] = kCutOnPurpose.equal_range(name);
		for (auto it = purposeFirst; it != purposeLast; ++it)
			for (int m : ModuleList(it->second.modules))
				onPurpose[m] = {SideBits(it->second.sides), it->second.why};
		std::map<int, CellPixels> images;
		for (int m = 0; m < bank.GetNumberOfModules(); ++m)
		{
			const CelbankModule module = bank.GetModule(m);
			CellPixels& pixels = images[module.image];
			if (!pixels.image)
			{
				const std::string file = (root / name).parent_path() /
				                         std::filesystem::path(bank.GetTexNameById(module.image)).filename();
				zov::io::IReadFile* read = zov::io::createReadFile(file.c_str());
				ASSERT_NE(read, nullptr) << file;
				zov::video::CImageLoaderPng loader;
				pixels.image = loader.loadImage(read);
				read->drop();
				ASSERT_NE(pixels.image, nullptr) << file;
				pixels.w = pixels.image->getDimension().Width;
				pixels.h = pixels.image->getDimension().Height;
			}
			const ModuleBox box = BoxOf(module, pixels.w, pixels.h);
			if (box.right - box.left < 8 || box.bottom - box.top < 8)
				continue; // markers and hairlines
			const auto it = joined.find(m);
			const int joins = it == joined.end() ? 0 : it->second;
			// Pixels along one side (stepping dx, dy) where the drawing runs on
			// across the cell's edge (ox, oy outward): into the next cell, or
			// off the image where nothing of it is left. A side drawn all
			// along is a fill meant to meet its neighbour.
			auto side = [&](int bit, int x0, int y0, int dx, int dy, int ox, int oy, int length)
			{
				if (joins & bit)
					return 0;
				int drawn = 0, across = 0;
				for (int i = 0; i < length; ++i)
				{
					const int x = x0 + dx * i, y = y0 + dy * i;
					if (!pixels.Drawn(x, y))
						continue;
					++drawn;
					const int nx = x + ox, ny = y + oy;
					const bool offImage = nx < 0 || ny < 0 || nx >= pixels.w || ny >= pixels.h;
					across += offImage || pixels.Drawn(nx, ny);
				}
				return drawn == length ? 0 : across;
			};
			const int w = box.right - box.left, h = box.bottom - box.top;
			const int sides[4] = {side(1, box.left, box.top, 0, 1, -1, 0, h),
			                      side(2, box.left, box.top, 1, 0, 0, -1, w),
			                      side(4, box.right - 1, box.top, 0, 1, 1, 0, h),
			                      side(8, box.left, box.bottom - 1, 1, 0, 0, 1, w)};
			const auto purpose = onPurpose.find(m);
			const int purposeSides = purpose == onPurpose.end() ? 0 : purpose->second.first;
			int cut = 0, purposeCut = 0;
			for (int s = 0; s < 4; ++s)
				(purposeSides & (1 << s) ? purposeCut : cut) += sides[s];
			if (purpose != onPurpose.end())
				EXPECT_GT(purposeCut, 0)
				    << name << " module " << m << " no longer runs across the sides it is cut on purpose at ("
				    << purpose->second.second << "): take it off that list";
			EXPECT_EQ(cut, 0) << name << " module " << m << " (" << box.left << "," << box.top << ")-("
			                  << box.right << "," << box.bottom << ") of "
			                  << bank.GetTexNameById(module.image) << ": " << cut
			                  << " drawn pixels run across its edges";
			++modulesChecked;
		}
		for (auto& [id, pixels] : images)
			if (pixels.image)
				pixels.image->drop();
	}
	EXPECT_GT(modulesChecked, 500);
}

} // namespace
