/*
 * Builds a bitmap font from a marked image or an XML description, then measures and draws text
 * with it. Both ways of loading add glyph rectangles and sprites to SpriteBank, add an entry to
 * Areas and map the character to that entry in CharacterMap. Text functions go from character to
 * area index to sprite, with WrongCharacter standing in for unmapped characters. After loading,
 * setMaxHeight derives the line height from the bank's rectangles.
 */
#include "gui/CGUIFont.h"

#include "gui/IGUIEnvironment.h"
#include "gui/IGUISpriteBank.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "video/CImage.h"
#include "video/EDriverOptions.h"
#include "video/IImage.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cwchar>

namespace zov::gui
{
namespace
{
// Numbers of a glyph rectangle stay within what screen arithmetic can add up.
constexpr u32 MaxRectNumber = 1000000;

// Reads "left, top, right, bottom": unsigned numbers separated by spaces and
// commas; any other character ends the reading and leaves the rest 0.
core::rect<s32> parseRect(const wchar_t* text)
{
	// Null text skips the loop and gives an empty rectangle. "1, 2x3" gives 1, 2, 0, 0, because
	// the x ends the reading.
	s32 values[4] = {0, 0, 0, 0};
	const wchar_t* p = text;
	for (int i = 0; p && i < 4; ++i)
	{
		u32 v = 0;
		while (*p >= L'0' && *p <= L'9')
		{
			// The cap applies after each digit, so v * 10 + 9 is at most 10000009 and can't
			// overflow.
			v = std::min<u32>(v * 10 + static_cast<u32>(*p - L'0'), MaxRectNumber);
			++p;
		}
		values[i] = static_cast<s32>(v);
		while (*p == L' ' || *p == L',')
			++p;
		if (!(*p >= L'0' && *p <= L'9'))
			p = nullptr;
	}
	return core::rect<s32>(values[0], values[1], values[2], values[3]);
}

void setNearest(video::ITexture* texture)
{
	if (texture->getMinFilter() != 0)
		texture->setMinFilter(0);
	if (texture->getMagFilter() != 0)
		texture->setMagFilter(0);
}

s32 clampSum(s64 v)
{
	// The lower bound leaves out the smallest s32, so a result can be negated without overflow.
	return static_cast<s32>(std::clamp<s64>(v, -0x7fffffff, 0x7fffffff));
}
} // namespace

// Holds its own references to the driver and the sprite bank until the destructor drops them.
CGUIFont::CGUIFont(IGUIEnvironment* environment, const char* filename)
    : Environment(environment), Filename(filename)
{
	if (Environment)
	{
		Driver = Environment->getVideoDriver();
		SpriteBank = Environment->addEmptySpriteBank(filename);
		if (SpriteBank)
			SpriteBank->grab();
	}
	if (Driver)
		Driver->grab();
}

CGUIFont::~CGUIFont()
{
	if (Driver)
		Driver->drop();
	if (SpriteBank)
		SpriteBank->drop();
}

bool CGUIFont::load(const char* filename)
{
	if (!Driver || !SpriteBank)
		return false;
	// The new image is handed over to loadImage, which copes with null and drops the image when
	// done.
	return loadImage(Driver->createImageFromFile(filename), filename);
}

bool CGUIFont::load(io::IReadFile* file)
{
	if (!Driver || !SpriteBank || !file)
		return false;
	// The file's own name isn't used: the texture is registered under the name given to the
	// constructor.
	return loadImage(Driver->createImageFromFile(file), Filename.c_str());
}

// Finds the glyph boxes in an image and returns their number, or 0 on failure. The first three
// pixels define the marker colours for upper-left corner, lower-right corner and background.
// Corners are paired by reading order, row by row: the n-th lower-right marker closes the n-th
// upper-left one. Markers and background are overwritten with 0, so the image is changed.
template <typename Pixel>
u32 CGUIFont::scan(video::IImage* image, Pixel alphaBit)
{
	Pixel* p = static_cast<Pixel*>(image->lock());
	if (!p)
	{
		os::Printer::log("Could not lock texture while preparing texture for a font.", ELL_ERROR);
		return 0;
	}
	const s32 width = image->getDimension().Width;
	const s32 height = image->getDimension().Height;
	// The pitch is in bytes and may include padding, so rows are stepped by pitch and not by
	// width.
	const u32 pitch = image->getPitch() / sizeof(Pixel);
	// Three pixels of the first row are read below, so a narrower image is refused.
	if (width < 3 || height < 1)
	{
		image->unlock();
		return 0;
	}

	// The alpha bit is forced on so that the key equals opaque markers elsewhere; in 16 bits
	// 0x7FE0 becomes 0xFFE0. The pixel keeps this colour and so also marks the first glyph's
	// upper-left corner.
	p[0] |= alphaBit;
	const Pixel colorTopLeft = p[0];
	const Pixel colorLowerRight = p[1];
	const Pixel colorBackground = p[2];
	// The sample pixel becomes background, or it would count as the lower-right corner of the
	// first glyph.
	p[1] = colorBackground;

	core::array<core::rect<s32>>& rects = SpriteBank->getPositions();
	core::array<SBankSprite>& sprites = SpriteBank->getSprites();
	// The bank may already hold rectangles, so this image's boxes are counted from here.
	const u32 firstRect = rects.size();
	u32 found = 0;
	for (s32 y = 0; y < height; ++y)
	{
		Pixel* row = p + static_cast<size_t>(y) * pitch;
		for (s32 x = 0; x < width; ++x)
		{
			Pixel& c = row[x];
			if (c == colorTopLeft)
			{
				c = 0;
				rects.push_back(core::rect<s32>(x, y, x, y));
			}
			else if (c == colorLowerRight)
			{
				// More lower-right than upper-left markers so far means there is no box to close,
				// and the scan gives up.
				if (rects.size() - firstRect <= found)
				{
					image->unlock();
					return 0;
				}
				c = 0;
				core::rect<s32>& r = rects[firstRect + found];
				r.LowerRightCorner = core::position2d<s32>(x, y);
				// A lower-right marker left of its box's upper-left one must not give a negative width.
				r.repair();

				SBankSprite sprite;
				SBankSpriteFrame frame;
				frame.textureNumber = 0;
				frame.rectNumber = firstRect + found;
				sprite.Frames.push_back(frame);
				sprite.frameTime = 0;
				sprites.push_back(sprite);

				// An image carries no hang values, so underhang and overhang keep their defaults.
				SGlyphArea area;
				area.width = r.getWidth();
				area.spriteno = sprites.size() - 1;
				Areas.push_back(area);
				// Glyphs are assigned to characters in order from the space: the first box becomes
				// 32, and the box with found at 33 becomes 65, the letter A.
				CharacterMap[static_cast<wchar_t>(32 + found)] = static_cast<s32>(Areas.size() - 1);
				++found;
			}
			else if (c == colorBackground)
				c = 0;
		}
	}
	image->unlock();
	return found;
}

// Takes over the caller's reference to the image and drops it at the end. The scan must come
// before the texture is made, because it clears the markers and background that would otherwise be
// visible.
bool CGUIFont::loadImage(video::IImage* image, const char* name)
{
	if (!image)
		return false;

	video::IImage* converted = nullptr;
	u32 found = 0;
	switch (image->getColorFormat())
	{
	case video::ECF_A1R5G5B5:
		found = scan<u16>(image, 0x8000);
		break;
	// Formats without alpha are copied into one that has it, since cleared pixels must be
	// transparent. An unlisted format leaves found at 0 and ends in the error below.
	case video::ECF_R5G6B5:
		converted = new video::CImage(video::ECF_A1R5G5B5, image);
		found = scan<u16>(converted, 0x8000);
		break;
	case video::ECF_R8G8B8:
		converted = new video::CImage(video::ECF_A8R8G8B8, image);
		found = scan<u32>(converted, 0xFF000000);
		break;
	case video::ECF_A8R8G8B8:
		found = scan<u32>(image, 0xFF000000);
		break;
	default:
		break;
	}

	// Characters without a glyph are shown as the space, if the font has one.
	if (CharacterMap.count(L' '))
		WrongCharacter = CharacterMap[L' '];

	const core::array<core::rect<s32>>& rects = SpriteBank->getPositions();
	bool ok = false;
	if (found == 0 || SpriteBank->getSprites().empty())
		os::Printer::log(
		    "Either no upper or lower corner pixels in the font file. If this font was made using "
		    "the new font tool, please load the XML file instead. If not, the font may be corrupted.",
		    ELL_ERROR);
	else if (rects.size() != found)
		os::Printer::log(
		    "The amount of upper corner pixels and the lower corner pixels is not equal, font file "
		    "may be corrupted.",
		    ELL_ERROR);

	if (found && !SpriteBank->getSprites().empty())
	{
		video::ITexture* texture = Driver->addTexture(name, converted ? converted : image);
		if (texture)
		{
			setNearest(texture);
			SpriteBank->addTexture(texture);
			ok = true;
		}
	}

	if (converted)
		converted->drop();
	image->drop();
	setMaxHeight();
	return ok;
}

// Reads Texture elements into the bank's texture slots and c elements as one glyph apiece. Other
// elements are ignored. A texture that can't be loaded ends the load with false, but glyphs read
// before it remain.
bool CGUIFont::load(io::IXMLReader* xml)
{
	if (!SpriteBank || !xml)
		return false;

	while (xml->read())
	{
		if (xml->getNodeType() != io::EXN_ELEMENT)
			continue;
		const wchar_t* nodeName = xml->getNodeName();
		if (std::wcscmp(nodeName, L"Texture") == 0)
		{
			core::stringc filename;
			// Keeps the low byte of each character, so file names beyond 0xFF don't survive.
			if (const wchar_t* fn = xml->getAttributeValue(L"filename"))
				for (const wchar_t* c = fn; *c; ++c)
					filename += static_cast<char>(*c & 0xFF);
			const s32 index = xml->getAttributeValueAsInt(L"index");
			const wchar_t* hasAlpha = xml->getAttributeValue(L"hasAlpha");

			// Indices below 0 or beyond the bank's limit are refused by setTexture and end the load below.
			video::ITexture* texture = nullptr;
			if (Driver && index >= 0)
			{
				// The mipmap option is driver-wide state, so it is saved, switched off for this
				// texture and then restored.
				const bool mipmaps = Driver->getOption(video::EDO_CREATE_MIPMAPS);
				Driver->setOption(video::EDO_CREATE_MIPMAPS, false);
				texture = Driver->getTexture(filename.c_str());
				Driver->setOption(video::EDO_CREATE_MIPMAPS, mipmaps);
				if (texture)
					setNearest(texture);
				SpriteBank->setTexture(static_cast<u32>(index), texture);
			}
			if (index < 0 || !SpriteBank->getTexture(static_cast<u32>(index)))
			{
				os::Printer::log("Unable to load all textures in the font, aborting", ELL_ERROR);
				setMaxHeight();
				return false;
			}
			// An image without alpha gets its transparency from the colour of its pixel at 0, 0. A
			// missing attribute leaves the texture as it is.
			if (hasAlpha && std::wcscmp(hasAlpha, L"false") == 0)
				Driver->makeColorKeyTexture(texture, core::position2d<s32>(0, 0));
		}
		else if (std::wcscmp(nodeName, L"c") == 0)
		{
			SGlyphArea area;
			area.underhang = xml->getAttributeValueAsInt(L"u");
			area.overhang = xml->getAttributeValueAsInt(L"o");
			const s32 texno = xml->getAttributeValueAsInt(L"i");
			core::rect<s32> r = parseRect(xml->getAttributeValue(L"r"));
			// An inverted box would give a negative width.
			r.repair();
			// The first character of the attribute counts; a missing attribute maps the glyph to
			// character 0.
			const wchar_t* ch = xml->getAttributeValue(L"c");
			const wchar_t character = ch ? ch[0] : 0;

			core::array<core::rect<s32>>& rects = SpriteBank->getPositions();
			core::array<SBankSprite>& sprites = SpriteBank->getSprites();
			// These indices are taken before the matching push_back calls, so they name the
			// entries about to be added. A repeated character is remapped to its latest glyph.
			area.spriteno = sprites.size();
			area.width = r.getWidth();
			CharacterMap[character] = static_cast<s32>(Areas.size());

			rects.push_back(r);
			SBankSprite sprite;
			SBankSpriteFrame frame;
			frame.textureNumber = static_cast<u32>(texno);
			frame.rectNumber = rects.size() - 1;
			sprite.Frames.push_back(frame);
			sprites.push_back(sprite);
			Areas.push_back(area);
		}
	}

	if (CharacterMap.count(L' '))
		WrongCharacter = CharacterMap[L' '];
	setMaxHeight();
	return true;
}

// Takes the tallest rectangle in the whole bank, or 0 if there is none.
void CGUIFont::setMaxHeight()
{
	MaxHeight = 0;
	if (!SpriteBank)
		return;
	const core::array<core::rect<s32>>& rects = SpriteBank->getPositions();
	for (u32 i = 0; i < rects.size(); ++i)
		MaxHeight = std::max(MaxHeight, rects[i].getHeight());
}

// The result may be outside Areas when there is no fallback, so callers check its range before
// indexing.
s32 CGUIFont::getAreaFromCharacter(wchar_t c) const
{
	auto it = CharacterMap.find(c);
	return it != CharacterMap.end() ? it->second : WrongCharacter;
}

u32 CGUIFont::getSpriteNoFromChar(const wchar_t* c) const
{
	const s32 a = c ? getAreaFromCharacter(*c) : WrongCharacter;
	return a >= 0 && static_cast<u32>(a) < Areas.size() ? Areas[a].spriteno : 0;
}

// Adds this letter's overhang and the previous letter's underhang to the global kerning: 1, 2 and
// -1 give 2.
s32 CGUIFont::getKerningWidth(const wchar_t* thisLetter, const wchar_t* previousLetter) const
{
	s32 ret = GlobalKerningWidth;
	auto area = [this](wchar_t c) -> const SGlyphArea*
	{
		const s32 a = getAreaFromCharacter(c);
		return a >= 0 && static_cast<u32>(a) < Areas.size() ? &Areas[a] : nullptr;
	};
	if (thisLetter)
	{
		if (const SGlyphArea* a = area(*thisLetter))
			ret += a->overhang;
		if (previousLetter)
			if (const SGlyphArea* p = area(*previousLetter))
				ret += p->underhang;
	}
	return ret;
}

// Width is that of the longest line, height the number of lines times MaxHeight. Empty or null
// text still takes the height of one line.
core::dimension2d<s32> CGUIFont::getDimension(const wchar_t* text) const
{
	if (!text || !*text)
		return core::dimension2d<s32>(0, MaxHeight);
	s64 widest = 0;
	s64 line = 0;
	s64 lines = 1;
	for (const wchar_t* p = text; *p; ++p)
	{
		if (*p == L'\r' || *p == L'\n')
		{
			// A carriage return with a line feed is one break, so "ab\r\ncd\n" counts three lines,
			// the last one empty.
			if (*p == L'\r' && p[1] == L'\n')
				++p;
			widest = std::max(widest, line);
			line = 0;
			++lines;
			continue;
		}
		const s32 a = getAreaFromCharacter(*p);
		if (a >= 0 && static_cast<u32>(a) < Areas.size())
		{
			const SGlyphArea& area = Areas[a];
			line += static_cast<s64>(area.underhang) + area.width + area.overhang + GlobalKerningWidth;
		}
	}
	widest = std::max(widest, line);
	return core::dimension2d<s32>(clampSum(widest), clampSum(lines * MaxHeight));
}

// Returns the first character whose right edge reaches pixelX, or -1 past the end. With glyphs 10
// wide and no hangs, 15 gives index 1, since the edges are at 10 and 20.
s32 CGUIFont::getCharacterFromPos(const wchar_t* text, s32 pixelX) const
{
	if (!text)
		return -1;
	s64 x = 0;
	for (s32 i = 0; text[i]; ++i)
	{
		const s32 a = getAreaFromCharacter(text[i]);
		if (a >= 0 && static_cast<u32>(a) < Areas.size())
		{
			const SGlyphArea& area = Areas[a];
			x += static_cast<s64>(area.width) + area.overhang + area.underhang;
		}
		if (x >= pixelX)
			return i;
	}
	return -1;
}

void CGUIFont::draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color, bool hcenter,
                    bool vcenter, const core::rect<s32>* clip)
{
	if (!Driver || !SpriteBank || !text)
		return;
	core::position2d<s32> offset = position.UpperLeftCorner;
	if (hcenter || vcenter || clip)
	{
		const core::dimension2d<s32> d = getDimension(text);
		// Text wider than the box gets a negative shift and sticks out evenly on both sides: 100
		// minus 130 moves it 15 to the left.
		if (hcenter)
			offset.X += (position.getWidth() - d.Width) >> 1;
		if (vcenter)
			offset.Y += (position.getHeight() - d.Height) >> 1;
	}
	for (const wchar_t* p = text; *p; ++p)
	{
		const s32 a = getAreaFromCharacter(*p);
		if (a < 0 || static_cast<u32>(a) >= Areas.size())
			continue;
		const SGlyphArea& area = Areas[a];
		// The underhang shifts the glyph itself, while width, overhang and kerning move the next
		// one. Together they make up the same advance that getDimension adds up.
		offset.X += area.underhang;
		SpriteBank->draw2DSprite(area.spriteno, offset, clip, color, 0, 0, true, false);
		if (p[1])
			offset.X += area.width + area.overhang + GlobalKerningWidth;
	}
}
} // namespace zov::gui
