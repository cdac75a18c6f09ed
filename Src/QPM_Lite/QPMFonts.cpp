/*
 * Loads the baked fonts on first use and fits text to them. Load fills one Face per weight and
 * size with the font and the characters its file lists; Font, FittingSize and Printable all go
 * through it after rounding the asked size to a baked one.
 */
#include "QPM_Lite/QPMFonts.h"

#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "io/IFileSystem.h"
#include "io/IZovXMLReader.h"
#include <cstdio>
#include <cstdlib>
#include <cwchar>

using namespace zov;

QPMFonts::QPMFonts(gui::IGUIEnvironment* gui, io::IFileSystem* files, std::string folder)
    : m_gui(gui), m_files(files), m_folder(std::move(folder))
{
}

int QPMFonts::NearestSize(int px)
{
	int best = kSizes.front();
	// The strict comparison keeps the earlier size on a tie: 20 is as near to 18 as to 22 and
	// gives 18.
	for (int size : kSizes)
		if (std::abs(size - px) < std::abs(best - px))
			best = size;
	return best;
}

QPMFonts::Face& QPMFonts::Load(bool bold, int size)
{
	std::size_t index = 0;
	while (index + 1 < kSizes.size() && kSizes[index] != size)
		++index;
	// The plain faces take slots 0 to 3 and the bold ones 4 to 7, so bold 18 is slot 4 + 2 = 6.
	Face& face = m_faces[(bold ? kSizes.size() : 0) + index];
	if (face.tried)
		return face;
	// Set before loading, so a font that failed is neither tried nor logged again.
	face.tried = true;
	const std::string path =
	    m_folder + "/" + (bold ? "catalog_bold_" : "catalog_sans_") + std::to_string(size) + ".xml";
	face.font = m_gui ? m_gui->getFont(path.c_str()) : nullptr;
	if (!face.font)
	{
		std::fprintf(stderr, "The catalog's font %s cannot be read\n", path.c_str());
		return face;
	}
	// The font hides which characters it has (it draws a blank for the others),
	// so they are read from its file once.
	if (io::IXMLReader* xml = m_files ? m_files->createXMLReader(path.c_str()) : nullptr)
	{
		while (xml->read())
			if (xml->getNodeType() == io::EXN_ELEMENT && std::wcscmp(xml->getNodeName(), L"c") == 0)
				if (const wchar_t* c = xml->getAttributeValue(L"c"); c && c[0])
					face.chars.insert(c[0]);
		xml->drop();
	}
	return face;
}

gui::IGUIFont* QPMFonts::Font(bool bold, int px)
{
	return Load(bold, NearestSize(px)).font;
}

int QPMFonts::FittingSize(bool bold, int px, const std::wstring& text, int width)
{
	const int nearest = NearestSize(px);
	// Sizes are tried from the largest down: for 20 these are 18, 15 and 12.
	for (auto size = kSizes.rbegin(); size != kSizes.rend(); ++size)
	{
		if (*size > nearest)
			continue;
		gui::IGUIFont* font = Load(bold, *size).font;
		// The text is measured with its "?" in place, as those have a width of their own.
		if (font && font->getDimension(Printable(bold, *size, text).c_str()).Width <= width)
			return *size;
	}
	return kSizes.front();
}

std::wstring QPMFonts::Printable(bool bold, int px, const std::wstring& text)
{
	const Face& face = Load(bold, NearestSize(px));
	std::wstring out = text;
	// Line breaks are kept, being layout and not glyphs. A face that failed to load lists no
	// characters, so all else becomes "?".
	for (wchar_t& c : out)
		if (c != L'\n' && !face.chars.count(c))
			c = L'?';
	return out;
}
