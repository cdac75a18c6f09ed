#pragma once

// The GUI's bitmap font: glyph rectangles on one or more textures, kept as
// sprites of a sprite bank. Loads from an image whose glyph boxes are marked
// by corner pixels, or from an XML description of textures and rectangles.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "gui/IGUIFontBitmap.h"
#include "io/IZovXMLReader.h"

#include <map>

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::video
{
class IVideoDriver;
class IImage;
} // namespace zov::video

namespace zov::gui
{
class IGUIEnvironment;

class CGUIFont : public IGUIFontBitmap
{
public:
	CGUIFont(IGUIEnvironment* environment, const char* filename);
	~CGUIFont() override;

	// Image font from a file name or an open file.
	bool load(const char* filename);
	bool load(io::IReadFile* file);
	// XML font; the reader stands just after the font element.
	bool load(io::IXMLReader* xml);

	void draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color, bool hcenter = false,
	          bool vcenter = false, const core::rect<s32>* clip = nullptr) override;
	void draw(const char*, const core::rect<s32>&, video::SColor, bool = false, bool = false,
	          const core::rect<s32>* = nullptr) override
	{
	}
	void drawInTexture(const wchar_t*, video::ITexture*, const core::rect<s32>&, video::SColor, bool = false,
	                   bool = false) override
	{
	}
	void drawInTexture(const char*, video::ITexture*, const core::rect<s32>&, video::SColor, bool = false,
	                   bool = false) override
	{
	}
	core::dimension2d<s32> getDimension(const wchar_t* text) const override;
	core::dimension2d<s32> getDimension(const char*) const override { return core::dimension2d<s32>(0, 0); }
	s32 getCharacterFromPos(const wchar_t* text, s32 pixelX) const override;
	EGUI_FONT_TYPE getType() const override { return EGFT_BITMAP; }
	void setKerningWidth(s32 kerning) override { GlobalKerningWidth = kerning; }
	void setKerningHeight(s32 kerning) override { GlobalKerningHeight = kerning; }
	void setBorder(s32, video::SColor) override {}
	s32 getKerningWidth(const wchar_t* thisLetter = nullptr,
	                    const wchar_t* previousLetter = nullptr) const override;
	s32 getKerningHeight() const override { return GlobalKerningHeight; }
	void setTracking(s32) override {}
	s32 getTracking() const override { return 0; }
	IGUISpriteBank* getSpriteBank() const override { return SpriteBank; }
	u32 getSpriteNoFromChar(const wchar_t* c) const override;

	s32 getMaxHeight() const { return MaxHeight; }
	u32 getGlyphCount() const { return Areas.size(); }

private:
	struct SGlyphArea
	{
		s32 underhang = 0;
		s32 overhang = 0;
		s32 width = 0;
		u32 spriteno = 0;
	};

	bool loadImage(video::IImage* image, const char* name);
	// Marks glyph boxes; answers the number of closed boxes.
	template <typename Pixel>
	u32 scan(video::IImage* image, Pixel alphaBit);
	s32 getAreaFromCharacter(wchar_t c) const;
	void setMaxHeight();

	core::array<SGlyphArea> Areas;
	std::map<wchar_t, s32> CharacterMap;
	video::IVideoDriver* Driver = nullptr;
	IGUISpriteBank* SpriteBank = nullptr;
	IGUIEnvironment* Environment;
	s32 WrongCharacter = 0;
	s32 MaxHeight = 0;
	s32 GlobalKerningWidth = 0;
	s32 GlobalKerningHeight = 0;
	core::stringc Filename;
};
} // namespace zov::gui
