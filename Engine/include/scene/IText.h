#pragma once

// Something that shows a line of wide text in one colour.
#include "video/SColor.h"

namespace zov::scene
{
class IText
{
public:
	// Null gives the empty text.
	virtual void setText(const wchar_t* text) = 0;
	virtual void setTextColor(video::SColor color) = 0;
	virtual ~IText() = default;
};
} // namespace zov::scene
