/*
 * Shows a texture inside the element's rectangle, either stretched or at its original size, and
 * fills the rectangle with a skin colour while there is no texture. The texture is a held
 * reference that setImage exchanges and the destructor drops. Loading attributes goes through the
 * same setters as other callers.
 */
#include "gui/CGUIImage.h"

#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
CGUIImage::CGUIImage(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                     const core::rect<s32>& rectangle)
    : IGUIImage(environment, parent, id, rectangle)
{
}

CGUIImage::~CGUIImage()
{
	if (Texture)
		Texture->drop();
}

void CGUIImage::setImage(video::ITexture* image)
{
	// Setting the held texture again changes nothing, so its reference count stays as it is.
	if (image == Texture)
		return;
	replaceHeld(Texture, image);
}

void CGUIImage::draw()
{
	if (!IsVisible)
		return;
	video::IVideoDriver* driver = Environment ? Environment->getVideoDriver() : nullptr;
	if (Texture)
	{
		if (driver)
		{
			// The whole picture is the source, measured by its original size, which may differ
			// from the size the driver stores.
			const core::rect<s32> source(core::position2d<s32>(0, 0), Texture->getOriginalSize());
			// Scaling stretches to the element's size without keeping proportions. Otherwise the
			// picture starts at the upper-left corner and is cut by the clipping rectangle.
			if (ScaleImage)
			{
				const video::SColor colors[4] = {Color, Color, Color, Color};
				driver->draw2DImage(Texture, AbsoluteRect, source, &AbsoluteClippingRect, colors,
				                    UseAlphaChannel);
			}
			else
				driver->draw2DImage(Texture, AbsoluteRect.UpperLeftCorner, source, &AbsoluteClippingRect,
				                    Color, UseAlphaChannel);
		}
	}
	else if (IGUISkin* skin = Environment ? Environment->getSkin() : nullptr)
		skin->draw2DRectangle(this, skin->getColor(EGDC_3D_DARK_SHADOW), AbsoluteRect, &AbsoluteClippingRect);
	// Children come last so that they appear on top of the image.
	IGUIElement::draw();
}

void CGUIImage::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	IGUIElement::serializeAttributes(out, options);
	out->addTexture("Texture", Texture);
	out->addBool("UseAlphaChannel", UseAlphaChannel);
	out->addColor("Color", Color);
	out->addBool("ScaleImage", ScaleImage);
}

void CGUIImage::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	// Assigning Texture directly would bypass the reference counting.
	setImage(in->getAttributeAsTexture("Texture"));
	setUseAlphaChannel(in->getAttributeAsBool("UseAlphaChannel"));
	setColor(in->getAttributeAsColor("Color"));
	setScaleImage(in->getAttributeAsBool("ScaleImage"));
}
} // namespace zov::gui
