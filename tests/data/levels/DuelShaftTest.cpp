// The rope duel's shaft as a player sees its bottom: the sea fills the view
// below the waterline however far out the camera zooms, and the cliffs turn
// wet only where the sea meets them.
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using Rows = std::vector<std::vector<int>>;

// Gathers the comma-separated tile numbers of the layer with this name, one inner vector per text
// line; a name the map lacks gives an empty result, not an error.
Rows TileRows(const levelc::SourceFile& map, const std::string& layer)
{
	Rows rows;
	for (pugi::xml_node node : map.Document().child("map").children("layer"))
		if (layer == node.attribute("name").as_string())
		{
			std::istringstream text(node.child("data").text().as_string());
			std::string line;
			while (std::getline(text, line))
			{
				// Blank lines around the data would otherwise become empty rows, which breaks both
				// the row count and the reads of a row's first cell.
				if (line.find_first_not_of(" \r\n") == std::string::npos)
					continue;
				std::vector<int> row;
				std::istringstream cells(line);
				for (std::string cell; std::getline(cells, cell, ',');)
					if (!cell.empty())
						row.push_back(std::stoi(cell));
				rows.push_back(row);
			}
		}
	return rows;
}
} // namespace

TEST(DuelShaft, TheSeaFillsTheViewBelowItsLineAndOnlyTheSeaWetsTheCliffs)
{
	const levelc::SourceFile map = levelc::SourceFile::Load(QM_DATA_SRC_DIR "/levels/bungee/bungee_01.tmx");
	const Rows sea = TileRows(map, "sea"), cliffs = TileRows(map, "cliffs");
	ASSERT_FALSE(sea.empty());
	// Equal row counts let a row index found in the sea be used on the cliffs below.
	ASSERT_EQ(sea.size(), cliffs.size());
	constexpr int kWaterline = 9, kWetFace = 5, kWetEdgeLeft = 6, kWetEdgeRight = 8, kTile = 64;
	constexpr int kCameraBottom = 9472, kZoomedOutReach = 384;
	std::size_t line = 0;
	// Only the first column is searched; with no match the index stops at the row count, which the
	// next assertion rejects.
	while (line < sea.size() && sea[line][0] != kWaterline)
		++line;
	ASSERT_LT(line, sea.size()) << "a waterline row";
	for (std::size_t r = line; r < sea.size(); ++r)
		for (int gid : sea[r])
			EXPECT_NE(gid, 0) << "open sky under the sea at row " << r;
	// 9472 + 384 = 9856 pixels, so at least 154 rows of 64 are needed.
	EXPECT_GE(int(sea.size()) * kTile, kCameraBottom + kZoomedOutReach)
	    << "the zoomed-out view reaches past the map";
	// The waterline row itself is left out, so wet tiles may start there.
	for (std::size_t r = 0; r < line; ++r)
		for (int gid : cliffs[r])
			EXPECT_TRUE(gid != kWetFace && gid != kWetEdgeLeft && gid != kWetEdgeRight)
			    << "wet cliff above the waterline at row " << r;
}
