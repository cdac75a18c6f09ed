#pragma once
// The art a level draws: SVG drawings in the level's world folder, which the
// data build renders to PNG under data/levels/<world>/. Maps an image source
// of the map to the texture name the game opens, refusing art it cannot have.
#include "SourceFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace levelc
{
class ArtFiles
{
public:
	// worldFolder: the folder of the map; textureFolder: the name it has under
	// the game ("data/levels/junkyard/").
	ArtFiles(std::filesystem::path worldFolder, std::string textureFolder)
	    : m_worldFolder(std::move(worldFolder)), m_textureFolder(std::move(textureFolder))
	{
	}

	// source is relative to the folder of the file that names it (the map or a
	// tileset in the world folder). A source outside the world folder, not an
	// SVG, or not there is refused at the node.
	std::string TextureName(const SourceFile& file, const pugi::xml_node& node,
	                        const std::string& source) const;

private:
	std::filesystem::path m_worldFolder;
	std::string m_textureFolder;
};
} // namespace levelc
