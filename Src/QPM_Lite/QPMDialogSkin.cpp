/*
 * Paints panel and button boxes from two frames of a sprite bank, or as flat rectangles when a
 * picture cannot be had. The constructor settles which bank is used, and each draw call then asks
 * Piece for the texture, the texel rectangle and the corner size. A false from Piece sends that
 * one call to DrawFlat, so art and flat boxes can follow each other as textures come and go.
 */
#include "QPM_Lite/QPMDialogSkin.h"

#include "Game/rqDialogBox.h"
#include "Utility/Celbank.h"
#include "Utility/CelbankManager.h"

#include "video/ITexture.h"
#include "video/IVideoDriver.h"

using namespace zov;

namespace
{
// The art's corner in its design pixels: the 16 px rounding, the rim and the shadow.
constexpr int kArtCorner = 24;
} // namespace

QPMDialogSkin::QPMDialogSkin(const std::string& bankFile)
{
	// Without a bank manager or a file name m_bank stays null, which HasArt reports and Piece
	// answers with false.
	CelbankManager* banks = CelbankManager::msSingleton;
	if (!banks || bankFile.empty())
		return;
	// A bank already in the cache is shared, and the file is read only when the lookup finds
	// nothing.
	m_bank = banks->GetCelbank(bankFile.c_str());
	if (!m_bank)
		m_bank = banks->CreateCelbank(bankFile.c_str(), bankFile.c_str(), true);
	// The pressed frame's index must exist in a bank that is kept. One with too few frames is let
	// go here, so Piece never asks it for that frame.
	if (m_bank && m_bank->GetNumberOfFrames() <= rqDialogBox::BUTTON_PRESSED_FRAME)
		m_bank.reset();
}

QPMDialogSkin::~QPMDialogSkin() = default;

bool QPMDialogSkin::Piece(int frame, video::ITexture*& texture, Rect& source, int& corner) const
{
	// Only the frame's first module is used, so a frame without modules has no picture to give.
	if (!m_bank || m_bank->GetFrame(frame).numFModules < 1)
		return false;
	const CelbankModule module = m_bank->GetModule(m_bank->GetFModule(frame, 0).index);
	texture = m_bank->GetTex(module.image);
	// A bank the menu left without this image loads it now.
	if (CelbankManager* banks = CelbankManager::msSingleton;
	    !texture && banks && m_bank->GetTexNameById(module.image))
		if (banks->LoadSpriteImage(m_bank, m_bank->GetTexNameById(module.image)))
			texture = m_bank->GetTex(module.image);
	// HasArt may be true and still no texture be there, so callers must go by this result and not
	// by HasArt.
	if (!texture)
		return false;
	const auto size = texture->getOriginalSize();
	// The module's UVs are fractions of the original texture size, and adding 0.5 before the cast
	// rounds to the nearest texel: 0.25 of 256 gives 64.
	source =
	    Rect(s32(module.leftU * float(size.Width) + 0.5f), s32(module.topV * float(size.Height) + 0.5f),
	         s32(module.rightU * float(size.Width) + 0.5f), s32(module.bottomV * float(size.Height) + 0.5f));
	// The texture may hold the art at another scale than its design size.
	corner = module.sizeX > 0 ? kArtCorner * source.getWidth() / module.sizeX : kArtCorner;
	// Something must be left between the corners to stretch. A module 96 wide in design pixels
	// that covers 48 texels has a corner of 24 * 48 / 96 = 12, so the piece must be more than 24
	// texels wide and high.
	return source.getWidth() > 2 * corner && source.getHeight() > 2 * corner;
}

void QPMDialogSkin::DrawFlat(video::IVideoDriver* driver, const Rect& box, bool pressed, const Rect* clip)
{
	// The dialog button's rim and face colours.
	const video::SColor rim =
	    pressed ? video::SColor(255, 0xf0, 0xa2, 0x02) : video::SColor(255, 0xf4, 0xef, 0xe6);
	const video::SColor face =
	    pressed ? video::SColor(255, 0x5b, 0x3f, 0xa8) : video::SColor(255, 0x4a, 0x46, 0x58);
	// The rim is a full box with the face painted over it, so the order matters: what stays
	// visible is a border 2 px wide.
	driver->draw2DRectangle(rim, box, clip);
	Rect inner = box;
	inner.UpperLeftCorner += core::position2d<s32>(2, 2);
	inner.LowerRightCorner -= core::position2d<s32>(2, 2);
	driver->draw2DRectangle(face, inner, clip);
}

void QPMDialogSkin::DrawButton(video::IVideoDriver* driver, const Rect& box, bool pressed, const Rect* clip)
{
	if (!driver)
		return;
	video::ITexture* texture = nullptr;
	Rect source;
	int corner = 0;
	// The whole picture is stretched over the box, so the corner size that Piece returns is not
	// needed here.
	if (!Piece(pressed ? rqDialogBox::BUTTON_PRESSED_FRAME : rqDialogBox::BUTTON_FRAME, texture, source,
	           corner))
		return DrawFlat(driver, box, pressed, clip);
	driver->draw2DImage(texture, box, source, clip, nullptr, true);
}

void QPMDialogSkin::DrawPanel(video::IVideoDriver* driver, const Rect& box, const Rect* clip)
{
	if (!driver)
		return;
	video::ITexture* texture = nullptr;
	Rect source;
	int corner = 0;
	// A panel has no pressed state and takes the idle button's frame.
	if (!Piece(rqDialogBox::BUTTON_FRAME, texture, source, corner))
		return DrawFlat(driver, box, false, clip);
	// Nine pieces: the corners at their size, the edges stretched along, the middle both ways.
	const s32 sx[4] = {source.UpperLeftCorner.X, source.UpperLeftCorner.X + corner,
	                   source.LowerRightCorner.X - corner, source.LowerRightCorner.X};
	const s32 sy[4] = {source.UpperLeftCorner.Y, source.UpperLeftCorner.Y + corner,
	                   source.LowerRightCorner.Y - corner, source.LowerRightCorner.Y};
	// The source is cut at the texel corner, the target at kCorner screen pixels. A box from x =
	// 100 to 200 is cut at 100, 112, 188 and 200, whatever the texture's scale.
	const s32 dx[4] = {box.UpperLeftCorner.X, box.UpperLeftCorner.X + kCorner,
	                   box.LowerRightCorner.X - kCorner, box.LowerRightCorner.X};
	const s32 dy[4] = {box.UpperLeftCorner.Y, box.UpperLeftCorner.Y + kCorner,
	                   box.LowerRightCorner.Y - kCorner, box.LowerRightCorner.Y};
	// Neighbouring pieces share their cut lines, so they meet without a gap or an overlap.
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
			driver->draw2DImage(texture, Rect(dx[column], dy[row], dx[column + 1], dy[row + 1]),
			                    Rect(sx[column], sy[row], sx[column + 1], sy[row + 1]), clip, nullptr, true);
}
