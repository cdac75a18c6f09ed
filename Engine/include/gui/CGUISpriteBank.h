#pragma once

// The GUI's sprite bank: textures, rectangles on them and timed sprites; the
// fonts keep their glyphs in one and the skin draws its icons from one.
#include "gui/IGUISpriteBank.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::gui
{
class IGUIEnvironment;

class CGUISpriteBank : public IGUISpriteBank
{
public:
	explicit CGUISpriteBank(IGUIEnvironment* environment);
	~CGUISpriteBank() override;

	core::array<core::rect<s32>>& getPositions() override { return Rectangles; }
	core::array<SBankSprite>& getSprites() override { return Sprites; }
	u32 getTextureCount() const override { return Textures.size(); }
	video::ITexture* getTexture(u32 index) const override;
	void addTexture(video::ITexture* texture) override;
	void setTexture(u32 index, video::ITexture* texture) override;
	void draw2DSprite(u32 index, const core::position2d<s32>& pos, const core::rect<s32>* clip,
	                  const video::SColor& color, u32 startTime = 0, u32 currentTime = 0, bool loop = true,
	                  bool center = false) override;

private:
	core::array<SBankSprite> Sprites;
	core::array<core::rect<s32>> Rectangles;
	core::array<video::ITexture*> Textures;
	IGUIEnvironment* Environment;
	video::IVideoDriver* Driver = nullptr;
};
} // namespace zov::gui
