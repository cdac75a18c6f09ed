#pragma once
// The catalog pages' image fonts: a bold and a plain face baked at a few pixel
// sizes. A page asks for a size and gets the nearest baked one; a text that
// "shrinks to fit" gets the largest size up to the asked one that fits its
// width; characters a font lacks are shown as "?".
#include <array>
#include <set>
#include <string>

namespace zov
{
namespace gui
{
class IGUIEnvironment;
class IGUIFont;
} // namespace gui
namespace io
{
class IFileSystem;
}
} // namespace zov

class QPMFonts
{
public:
	static constexpr std::array<int, 4> kSizes = {12, 15, 18, 22};

	// Fonts are read from FOLDER/catalog_bold_N.xml and FOLDER/catalog_sans_N.xml.
	QPMFonts(zov::gui::IGUIEnvironment* gui, zov::io::IFileSystem* files, std::string folder);

	// The baked size nearest to px (the smaller of two as near).
	static int NearestSize(int px);

	// The font of the nearest size; null (and the file named in the log once)
	// when it cannot be read.
	zov::gui::IGUIFont* Font(bool bold, int px);

	// The largest baked size up to the nearest one that draws the text within
	// width pixels, or the smallest when none does.
	int FittingSize(bool bold, int px, const std::wstring& text, int width);

	// The text with every character the font of that size lacks turned into "?".
	std::wstring Printable(bool bold, int px, const std::wstring& text);

private:
	struct Face
	{
		zov::gui::IGUIFont* font = nullptr;
		std::set<wchar_t> chars;
		bool tried = false;
	};
	Face& Load(bool bold, int size);

	zov::gui::IGUIEnvironment* m_gui;
	zov::io::IFileSystem* m_files;
	std::string m_folder;
	std::array<Face, 2 * kSizes.size()> m_faces{};
};
