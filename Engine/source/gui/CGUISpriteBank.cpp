/*
 * Draws animated sprites out of shared texture and rectangle lists: a sprite's frame holds a
 * texture number and a rectangle number, and draw2DSprite resolves both at draw time. The driver
 * and the stored textures are reference counted; the constructor and addTexture grab, and the
 * destructor drops what is still held.
 */
#include "gui/CGUISpriteBank.h"

#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
namespace
{
// Texture lists grow only this far; an index read from a file cannot make them huge.
constexpr u32 MaxTextures = 1024;
} // namespace

CGUISpriteBank::CGUISpriteBank(IGUIEnvironment* environment) : Environment(environment)
{
	if (Environment)
	{
		Driver = Environment->getVideoDriver();
		if (Driver)
			Driver->grab();
	}
}

CGUISpriteBank::~CGUISpriteBank()
{
	for (u32 i = 0; i < Textures.size(); ++i)
		if (Textures[i])
			Textures[i]->drop();
	if (Driver)
		Driver->drop();
}

video::ITexture* CGUISpriteBank::getTexture(u32 index) const
{
	return index < Textures.size() ? Textures[index] : nullptr;
}

void CGUISpriteBank::addTexture(video::ITexture* texture)
{
	if (texture)
		texture->grab();
	Textures.push_back(texture);
}

void CGUISpriteBank::setTexture(u32 index, video::ITexture* texture)
{
	if (index >= MaxTextures)
		return;
	// Null entries fill the gap up to index; draw2DSprite and the destructor both skip them.
	while (Textures.size() <= index)
		Textures.push_back(nullptr);
	replaceHeld(Textures[index], texture);
}

void CGUISpriteBank::draw2DSprite(u32 index, const core::position2d<s32>& pos, const core::rect<s32>* clip,
                                  const video::SColor& color, u32 startTime, u32 currentTime, bool loop,
                                  bool center)
{
	if (index >= Sprites.size() || Sprites[index].Frames.empty() || !Driver)
		return;
	const SBankSprite& sprite = Sprites[index];
	const u32 count = sprite.Frames.size();
	u32 frame = 0;
	if (sprite.frameTime)
	{
		const u32 f = (currentTime - startTime) / sprite.frameTime;
		// With 4 frames, frameTime 100 and 950 elapsed, f is 9: a looping sprite shows frame 1,
		// one that does not loop stays on frame 3.
		frame = loop ? f % count : (f >= count ? count - 1 : f);
	}
	const SBankSpriteFrame& fr = sprite.Frames[frame];
	if (fr.textureNumber >= Textures.size() || !Textures[fr.textureNumber] ||
	    fr.rectNumber >= Rectangles.size())
		return;
	const core::rect<s32>& r = Rectangles[fr.rectNumber];
	core::position2d<s32> target = pos;
	if (center)
	{
		// Centring shifts by half the rectangle: 32 by 20 at (100, 100) is drawn from (84, 90).
		target.X -= r.getWidth() / 2;
		target.Y -= r.getHeight() / 2;
	}
	Driver->draw2DImage(Textures[fr.textureNumber], target, r, clip, color, true);
}
} // namespace zov::gui
