/*
 * Resolves an image source against the folder of the file naming it, checks the result, and
 * rebases it from the world folder onto the game's texture folder as a .png name.
 */
#include "ArtFiles.h"

namespace levelc
{
namespace fs = std::filesystem;

std::string ArtFiles::TextureName(const SourceFile& file, const pugi::xml_node& node,
                                  const std::string& source) const
{
	const fs::path given(source);
	if (source.empty() || given.is_absolute())
		file.Refuse(node, "art \"" + source + "\" must be a path relative to the map");
	const fs::path full = (fs::path(file.Path()).parent_path() / given).lexically_normal();
	// Both paths are normalized because lexically_relative compares elements as text. For world
	// "w", source "../b.svg" gives "../b.svg", caught by the ".." test.
	const fs::path inWorld = full.lexically_relative(m_worldFolder.lexically_normal());
	if (inWorld.empty() || *inWorld.begin() == "..")
		file.Refuse(node, "art \"" + source + "\" lies outside the world folder");
	if (full.extension() != ".svg")
		file.Refuse(node, "art \"" + source + "\" is no SVG drawing (the data build renders SVG only)");
	std::error_code ec;
	if (!fs::is_regular_file(full, ec))
		file.Refuse(node, "missing art \"" + source + "\"");
	fs::path texture = inWorld;
	texture.replace_extension(".png");
	return m_textureFolder + texture.generic_string();
}
} // namespace levelc
