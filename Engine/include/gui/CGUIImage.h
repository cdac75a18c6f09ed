#pragma once

// The GUI's image: draws its texture unscaled from its upper-left corner or
// stretched over its rectangle, with a tint and optional texture alpha.
#include "gui/IGUIImage.h"

namespace zov::gui
{
class CGUIImage : public IGUIImage
{
public:
	CGUIImage(IGUIEnvironment* environment, IGUIElement* parent, s32 id, const core::rect<s32>& rectangle);
	~CGUIImage() override;

	void draw() override;
	void setImage(video::ITexture* image) override;
	void setColor(video::SColor color) override { Color = color; }
	void setScaleImage(bool scale) override { ScaleImage = scale; }
	void setUseAlphaChannel(bool use) override { UseAlphaChannel = use; }
	bool isImageScaled() const override { return ScaleImage; }
	bool isAlphaChannelUsed() const override { return UseAlphaChannel; }

	video::ITexture* getImage() const { return Texture; }
	video::SColor getColor() const { return Color; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

private:
	video::SColor Color{255, 255, 255, 255};
	video::ITexture* Texture = nullptr;
	bool UseAlphaChannel = false;
	bool ScaleImage = false;
};
} // namespace zov::gui
