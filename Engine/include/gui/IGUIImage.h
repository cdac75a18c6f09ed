#pragma once

// Shows one texture, at its own size or stretched over the element, tinted
// with a colour; a dark rectangle stands in while there is none.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
class IGUIImage : public IGUIElement
{
public:
	IGUIImage(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_IMAGE, environment, parent, id, rectangle)
	{
	}

	// Null shows the placeholder.
	virtual void setImage(video::ITexture* image) = 0;
	virtual void setColor(video::SColor color) = 0;
	virtual void setScaleImage(bool scale) = 0;
	virtual void setUseAlphaChannel(bool use) = 0;
	virtual bool isImageScaled() const = 0;
	virtual bool isAlphaChannelUsed() const = 0;
};
} // namespace zov::gui
