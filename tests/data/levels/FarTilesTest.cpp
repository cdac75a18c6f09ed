// The far silhouettes of the scripted maps are tiles drawn alone, with sky
// above them. A tileset cell is cut from one picture, so an outline of the
// tile above it in the picture that runs past its own cell shows at the top
// of the far tile as a short dark line across the sky. Every far tile a map
// uses is clear along its top row in the built tileset.
#include "MapTileLayer.h"
#include "SourceFile.h"
#include "io/CReadFile.h"
#include "video/CImageLoaderPng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace far_tiles
{
// A faint antialiased fringe does not show; a stroke does.
constexpr int kVisibleAlpha = 48;

struct Case
{
	const char* world;
	const char* level;
	const char* layer;   // the far tile layer
	const char* tileset; // its built picture, in the world's folder
};

} // namespace far_tiles

TEST(FarTiles, NothingIsDrawnAlongAFarTilesTopRow)
{
	const far_tiles::Case cases[] = {
	    {"elect", "elect_01", "far_board", "elect_tiles.png"},
	    {"elect", "elect_02", "far_components", "column_tiles.png"},
	    {"thorn", "thorn_01", "far_thorns", "thorn_tiles.png"},
	};
	for (const far_tiles::Case& c : cases)
	{
		SCOPED_TRACE(c.level);
		const levelc::SourceFile source = levelc::SourceFile::Load(
		    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / c.world / (std::string(c.level) + ".tmx"))
		        .string());
		const pugi::xml_node map = source.Document().child("map");
		const int tile = map.attribute("tilewidth").as_int();
		ASSERT_GT(tile, 0);
		const std::optional<map_tiles::TileLayer> layer = map_tiles::ReadTileLayer(map, c.layer);
		ASSERT_TRUE(layer) << "no tile layer " << c.layer;
		std::set<int> used(layer->cells.begin(), layer->cells.end());
		used.erase(0);
		ASSERT_FALSE(used.empty()) << "no far tiles in " << c.layer;

		const std::string file =
		    (std::filesystem::path(QM_DATA_DIR) / "levels" / c.world / c.tileset).string();
		zov::io::IReadFile* read = zov::io::createReadFile(file.c_str());
		ASSERT_NE(read, nullptr) << file;
		zov::video::CImageLoaderPng loader;
		zov::video::IImage* image = loader.loadImage(read);
		read->drop();
		ASSERT_NE(image, nullptr) << file;
		const int columns = int(image->getDimension().Width) / tile;
		for (int gid : used)
		{
			const int x0 = (gid - 1) % columns * tile, y0 = (gid - 1) / columns * tile;
			int drawn = 0;
			for (int x = x0; x < x0 + tile; ++x)
				drawn += image->getPixel(x, y0).getAlpha() >= far_tiles::kVisibleAlpha;
			EXPECT_EQ(drawn, 0) << "far tile " << gid << " has " << drawn
			                    << " pixels drawn along its top row";
		}
		image->drop();
	}
}
