#pragma once

// Text built from a bitmap font's glyphs as textured quads in world space,
// one mesh buffer per font texture, turned towards the active camera at every
// registration and shown at a given world size.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IBillboard.h"
#include "scene/ITextSceneNode.h"

namespace zov::gui
{
class IGUIFont;
class IGUIFontBitmap;
} // namespace zov::gui

namespace zov::scene
{
class SMesh;

class CBillboardTextSceneNode : public ITextSceneNode, public IBillboard
{
public:
	// Only a bitmap font is kept (grabbed); any other kind is refused with a log line.
	CBillboardTextSceneNode(s32 id, gui::IGUIFont* font, const wchar_t* text, const core::vector3df& position,
	                        const core::dimension2d<f32>& size, video::SColor colorTop,
	                        video::SColor colorBottom);
	~CBillboardTextSceneNode() override;

	// Places the quads facing the camera and registers one entry per font texture.
	void OnRegisterSceneNode() override;
	// Render data: the buffer number plus one.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return BBox; }
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_TEXT; }

	// Rebuilds the glyph quads.
	void setText(const wchar_t* text) override;
	// Kept but not shown: the quads take the billboard colours.
	void setTextColor(video::SColor color) override { TextColor = color; }

	// Each zero extent becomes 1.
	void setSize(const core::dimension2d<f32>& size) override;
	const core::dimension2d<f32>& getSize() const override { return Size; }
	// Recolours the quads only; the stored top and bottom colours stay.
	void setColor(const video::SColor& overallColor) override;
	void setColor(const video::SColor& topColor, const video::SColor& bottomColor) override;
	void getColor(video::SColor& topColor, video::SColor& bottomColor) const override;

	const wchar_t* getText() const { return Text.c_str(); }
	// Null without a usable font.
	SMesh* getMesh() const { return Mesh; }

private:
	struct SSymbolInfo
	{
		u32 bufNo = 0;
		f32 Width = 0.f;
		f32 Kerning = 0.f;
		u32 firstInd = 0;
		u32 firstVert = 0;
	};

	core::stringw Text;
	video::SColor TextColor;
	gui::IGUIFontBitmap* Font = nullptr;
	core::dimension2d<f32> Size;
	core::aabbox3df BBox = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	video::SMaterial Material;
	video::SColor ColorTop;
	video::SColor ColorBottom;
	core::array<SSymbolInfo> Symbol;
	SMesh* Mesh = nullptr;
};
} // namespace zov::scene
