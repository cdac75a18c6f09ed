#pragma once

// Text drawn with a GUI font at the screen point where the node's position
// projects: it always faces the viewer at the font's own pixel size.
#include "core/zovString.h"
#include "scene/ITextSceneNode.h"

namespace zov::gui
{
class IGUIFont;
} // namespace zov::gui

namespace zov::scene
{
class ISceneCollisionManager;

class CTextSceneNode : public ITextSceneNode
{
public:
	// The font is grabbed; the collision manager is not (the manager owns it).
	CTextSceneNode(s32 id, gui::IGUIFont* font, ISceneCollisionManager* collisionManager,
	               const core::vector3df& position = core::vector3df(0, 0, 0), const wchar_t* text = nullptr,
	               video::SColor color = video::SColor(100, 0, 0, 0));
	~CTextSceneNode() override;

	void OnRegisterSceneNode() override;
	// Centres the text on the projected absolute position.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_TEXT; }

	void setText(const wchar_t* text) override;
	void setTextColor(video::SColor color) override { Color = color; }

	const wchar_t* getText() const { return Text.c_str(); }
	video::SColor getTextColor() const { return Color; }

private:
	core::stringw Text;
	video::SColor Color;
	gui::IGUIFont* Font;
	ISceneCollisionManager* Coll;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
};
} // namespace zov::scene
