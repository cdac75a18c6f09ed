// fontbank: bakes a font bank's glyph picture and celpack manifest (or, with
// --gui, the engine GUI's XML image font) from a ".font" description with FreeType.
// Usage: fontbank FONT.font OUTPUT_DIR MANIFEST_DIR [-F FONT_DIR]... [--text SOURCE.txt]... [--lines
// LINES.txt]...
//        fontbank --gui FONT.font OUTPUT_DIR [-F FONT_DIR]... [--text SOURCE.txt]... [--lines LINES.txt]...
#include "Atlas.h"
#include "BankLayout.h"
#include "FontDescription.h"
#include "GlyphBaker.h"
#include "GuiFontXml.h"
#include "TextChars.h"
#include "ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Returns the exit code 1, so callers can print and leave main in one statement.
int fail(const std::string& message)
{
	std::fprintf(stderr, "%s\n", message.c_str());
	return 1;
}

} // namespace

int main(int argc, char** argv)
{
	std::vector<std::string> fontDirs, textFiles, lineFiles;
	std::vector<std::string> positional;
	bool gui = false;
	for (int i = 1; i < argc; ++i)
	{
		const std::string arg = argv[i];
		// The option takes the next argument as its value, and the extra step keeps that value out
		// of the positional ones.
		if ((arg == "-F" || arg == "--text" || arg == "--lines") && i + 1 < argc)
		{
			(arg == "-F" ? fontDirs : arg == "--text" ? textFiles : lineFiles).push_back(argv[i + 1]);
			++i;
		}
		else if (arg == "--gui")
			gui = true;
		else
			positional.push_back(arg);
	}
	// The GUI form has no manifest directory, hence one argument less. Wrong usage exits with 2,
	// other failures with 1.
	if (positional.size() != (gui ? 2u : 3u))
	{
		std::fprintf(stderr,
		             "usage: %s FONT.font OUTPUT_DIR MANIFEST_DIR [-F FONT_DIR]... [--text SOURCE.txt]... "
		             "[--lines LINES.txt]...\n"
		             "       %s --gui FONT.font OUTPUT_DIR [-F FONT_DIR]... [--text SOURCE.txt]... "
		             "[--lines LINES.txt]...\n",
		             argv[0], argv[0]);
		return 2;
	}
	const std::string descriptionPath = positional[0];
	// The file name without its extension names the outputs: fonts/menu.font gives menu.xml or
	// menu.manifest.
	const std::string bank = std::filesystem::path(descriptionPath).stem().string();
	std::string text;
	if (!toolfiles::ReadWholeFile(descriptionPath, text))
		return fail("fontbank: cannot read " + descriptionPath);
	const fontbank::DescriptionResult parsed = fontbank::parseDescription(text);
	if (!parsed.ok)
		return fail(descriptionPath + ":" + parsed.error);
	const fontbank::FontDescription& description = parsed.description;

	std::vector<std::string> facePaths;
	for (const std::string& face : description.faces)
	{
		std::string found;
		if (std::filesystem::path(face).is_absolute())
			found = face;
		// The first directory holding the face wins. An absolute path has already filled found, so
		// the directories are not asked, and a relative one is not tried against the working
		// directory.
		for (const std::string& dir : fontDirs)
			if (found.empty() && std::filesystem::exists(dir + "/" + face))
				found = dir + "/" + face;
		if (found.empty() || !std::filesystem::exists(found))
			return fail(descriptionPath + ": font file " + face + " not found");
		facePaths.push_back(found);
	}

	// Both kinds of source feed one collection, string tables first, so a character found in both
	// keeps its string-table origin.
	fontbank::TextChars chars;
	for (const std::string& file : textFiles)
	{
		std::string source, error;
		if (!toolfiles::ReadWholeFile(file, source))
			return fail("fontbank: cannot read " + file);
		if (!chars.AddSource(file, source, error))
			return fail(error);
	}
	for (const std::string& file : lineFiles)
	{
		std::string source, error;
		if (!toolfiles::ReadWholeFile(file, source))
			return fail("fontbank: cannot read " + file);
		if (!chars.AddLines(file, source, error))
			return fail(error);
	}

	fontbank::GlyphBaker baker;
	std::string error;
	// The faces must be open before the frame order is made, because frameOrder takes the baker to
	// learn which characters have glyphs.
	if (!baker.Open(description, facePaths, error))
		return fail(descriptionPath + ": " + error);
	std::vector<char32_t> order;
	if (!fontbank::frameOrder(description, chars, baker, descriptionPath, bank, order, error))
		return fail(error);
	std::vector<fontbank::GlyphImage> glyphs;
	for (char32_t c : order)
	{
		// Fillers keep their frame but get no glyph, so glyphs can be shorter than order. For a,
		// 0, b it holds two images, and the writers below must count them apart from the frames.
		if (c == 0)
			continue;
		glyphs.emplace_back();
		if (!baker.Bake(c, glyphs.back(), error))
			return fail(descriptionPath + ": " + error);
	}
	fontbank::Atlas atlas(description.atlasWidth);
	// Packing comes after all baking, since it needs the final image widths.
	if (!atlas.Pack(glyphs))
		return fail(descriptionPath + ": a glyph is wider than atlas_width");

	const std::string imagePath = positional[1] + "/" + description.image;
	const std::string tmpImage = imagePath + ".tmp";
	// The picture is written under a temporary name and renamed only when complete, so a failed
	// write leaves an existing picture as it was.
	if (!atlas.WritePng(glyphs, tmpImage) || std::rename(tmpImage.c_str(), imagePath.c_str()) != 0)
		return fail("fontbank: cannot write " + imagePath);
	// The text file follows the picture, so it is not replaced when the picture could not be
	// written. The GUI form ends here without a manifest.
	if (gui)
	{
		const std::string xmlPath = positional[1] + "/" + bank + ".xml";
		if (!toolfiles::ReplaceFile(xmlPath, fontbank::utf32LittleEndian(fontbank::guiFontXml(
		                                         description.image, order, glyphs, atlas))))
			return fail("fontbank: cannot write " + xmlPath);
		return 0;
	}
	const std::string manifest =
	    fontbank::manifestText(description.image, bank + ".font", order, glyphs, atlas);
	if (!toolfiles::ReplaceFile(positional[2] + "/" + bank + ".manifest", manifest))
		return fail("fontbank: cannot write " + positional[2] + "/" + bank + ".manifest");
	return 0;
}
