#pragma once

// Textures, source rectangles on them and sprites (frame lists naming a
// texture and a rectangle). Only the read access that the engine's text scene
// nodes use is declared so far; adding and drawing join with the GUI widgets.
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "core/zovArray.h"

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

// A sprite: its frames in play order and the milliseconds per frame.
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

	~IGUISpriteBank() override = default;
};
} // namespace zov::gui
