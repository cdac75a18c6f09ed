#pragma once
// The game's dialog pieces (the menu bank's dialog button, idle and pressed)
// drawn in the catalog's upright GUI space: whole over a button, or cut in
// nine over a box so its rounded corners and rim keep their size. Without the
// bank (a test, a missing file) it paints flat boxes in the art's colours.
#include "core/rect.h"

#include <memory>
#include <string>

class Celbank;

namespace zov::video
{
class ITexture;
class IVideoDriver;
} // namespace zov::video

class QPMDialogSkin
{
public:
	using Rect = zov::core::rect<zov::s32>;
	// The corners' size on screen: half the art's, as the catalog shows the menus' pieces.
	static constexpr int kCorner = 12;

	// bankFile is looked up in (or read into) the game's bank cache; empty: no art.
	explicit QPMDialogSkin(const std::string& bankFile);
	~QPMDialogSkin();

	void DrawPanel(zov::video::IVideoDriver* driver, const Rect& box, const Rect* clip);
	void DrawButton(zov::video::IVideoDriver* driver, const Rect& box, bool pressed, const Rect* clip);
	bool HasArt() const { return m_bank != nullptr; }

private:
	// The texture and texel rectangle of a frame's picture, with the corner's
	// size in texels; false without one.
	bool Piece(int frame, zov::video::ITexture*& texture, Rect& source, int& corner) const;
	static void DrawFlat(zov::video::IVideoDriver* driver, const Rect& box, bool pressed, const Rect* clip);

	std::shared_ptr<Celbank> m_bank;
};
