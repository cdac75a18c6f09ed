#pragma once

// A font of the GUI: the only way GUI text is drawn and measured.
#include "IReferenceCounted.h"
#include "core/dimension2d.h"
#include "core/rect.h"
#include "video/SColor.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
// What getType answers: only bitmap fonts have a sprite bank.
enum EGUI_FONT_TYPE : u32
{
	EGFT_BITMAP = 0,
	EGFT_VECTOR,
	EGFT_OS,
	EGFT_CUSTOM
};

class IGUIFont : public virtual IReferenceCounted
{
public:
	// Draws wide text with its upper-left corner at the rectangle's, optionally
	// centred in either direction, clipped to the clip rectangle when given.
	virtual void draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color,
	                  bool hcenter = false, bool vcenter = false, const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw(const char* text, const core::rect<s32>& position, video::SColor color,
	                  bool hcenter = false, bool vcenter = false, const core::rect<s32>* clip = nullptr) = 0;
	virtual void drawInTexture(const wchar_t* text, video::ITexture* texture, const core::rect<s32>& position,
	                           video::SColor color, bool hcenter = false, bool vcenter = false) = 0;
	virtual void drawInTexture(const char* text, video::ITexture* texture, const core::rect<s32>& position,
	                           video::SColor color, bool hcenter = false, bool vcenter = false) = 0;
	// Width of the widest line and the height of all lines.
	virtual core::dimension2d<s32> getDimension(const wchar_t* text) const = 0;
	virtual core::dimension2d<s32> getDimension(const char* text) const = 0;
	// Index of the character under a horizontal pixel offset, -1 past the end.
	virtual s32 getCharacterFromPos(const wchar_t* text, s32 pixelX) const = 0;
	virtual EGUI_FONT_TYPE getType() const { return EGFT_CUSTOM; }
	virtual void setKerningWidth(s32 kerning) = 0;
	virtual void setKerningHeight(s32 kerning) = 0;
	virtual void setBorder(s32 width, video::SColor color) = 0;
	// Pixels added after thisLetter when previousLetter came before it; each
	// argument points at one character or is null.
	virtual s32 getKerningWidth(const wchar_t* thisLetter = nullptr,
	                            const wchar_t* previousLetter = nullptr) const = 0;
	virtual s32 getKerningHeight() const = 0;
	virtual void setTracking(s32 tracking) = 0;
	virtual s32 getTracking() const = 0;

	~IGUIFont() override = default;
};
} // namespace zov::gui
