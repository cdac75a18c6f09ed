#pragma once

// Textures, source rectangles on them and sprites (frame lists naming a
// texture and a rectangle); draws timed sprite animations.
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "core/zovArray.h"
#include "video/SColor.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::gui
{
// One frame of a sprite: indices into the bank's textures and rectangles.
struct SBankSpriteFrame
{
	u32 textureNumber = 0;
	u32 rectNumber = 0;
};

// A sprite: its frames in play order and the milliseconds per frame (0: always the first).
struct SBankSprite
{
	core::array<SBankSpriteFrame> Frames;
	u32 frameTime = 0;
};

class IGUISpriteBank : public virtual IReferenceCounted
{
public:
	// The lists themselves; fillers change them in place.
	virtual core::array<core::rect<s32>>& getPositions() = 0;
	virtual core::array<SBankSprite>& getSprites() = 0;
	virtual u32 getTextureCount() const = 0;
	// Null for an index not below the count.
	virtual video::ITexture* getTexture(u32 index) const = 0;
	// Appends the texture (also none), holding a reference.
	virtual void addTexture(video::ITexture* texture) = 0;
	// Stores the texture at index, appending empty entries up to it.
	virtual void setTexture(u32 index, video::ITexture* texture) = 0;
	// Draws the sprite's frame for the time passed since startTime; out-of-range
	// indices draw nothing.
	virtual void draw2DSprite(u32 index, const core::position2d<s32>& pos, const core::rect<s32>* clip,
	                          const video::SColor& color, u32 startTime = 0, u32 currentTime = 0,
	                          bool loop = true, bool center = false) = 0;

	~IGUISpriteBank() override = default;
};
} // namespace zov::gui
