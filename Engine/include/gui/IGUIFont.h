#pragma once

// A font of the GUI: draws and measures text. Only the operations that the
// engine's text scene nodes call are declared so far; the rest of the font
// interface joins with the GUI widgets.
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "video/SColor.h"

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
	// Draws wide text into the rectangle, optionally centred in either
	// direction, clipped to the clip rectangle when one is given.
	virtual void draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color,
	                  bool hcenter = false, bool vcenter = false, const core::rect<s32>* clip = nullptr) = 0;
	virtual EGUI_FONT_TYPE getType() const { return EGFT_CUSTOM; }
	// Pixels added after thisLetter when previousLetter came before it; each
	// argument points at one character or is null.
	virtual s32 getKerningWidth(const wchar_t* thisLetter = nullptr,
	                            const wchar_t* previousLetter = nullptr) const = 0;

	~IGUIFont() override = default;
};
} // namespace zov::gui
