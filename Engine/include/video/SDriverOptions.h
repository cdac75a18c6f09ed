#pragma once

// The driver's option word with its rules: the texture depth bits form a group
// of which one setting replaces the others, and the options choose the colour
// format of new textures.
#include "video/EColorFormat.h"
#include "video/EDriverOptions.h"

namespace zov::video
{
class SDriverOptions
{
public:
	// With value true and any depth-group bit in `options`, the whole group is
	// cleared before `options` are set; with false exactly `options` are cleared.
	void setOption(u32 options, bool value);
	// True when any of `options` is set.
	bool getOption(u32 options) const { return (Options & options) != 0; }

	u32 getOptions() const { return Options; }
	// Stores a whole word, no rules applied.
	void setOptions(u32 options) { Options = options; }

	// Colour format of a texture made from an image in `source` under `options`.
	static ECOLOR_FORMAT getTextureColorFormat(u32 options, ECOLOR_FORMAT source);
	ECOLOR_FORMAT getTextureColorFormat(ECOLOR_FORMAT source) const
	{
		return getTextureColorFormat(Options, source);
	}

private:
	u32 Options = EDO_DEFAULT;
};
} // namespace zov::video
