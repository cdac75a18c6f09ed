/*
 * Writes the translated key names onto the blank badges of a tutorial picture. Draw walks the
 * badge table for the page, has Face turn each badge's picture coordinates into a design-screen
 * rectangle, asks NameScale for a scale that fits its width and draws the name around its centre.
 * The font belongs to the font manager, so NameScale puts back the scale it found, and Draw both
 * the scale and the colour.
 */
#include "Game/TutorialKeyBadges.h"

#include "Common/LangMgr.h"
#include "Utility/Font.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"

#include <algorithm>

namespace
{
// Where the pictures draw their blank badges (each badge group's origin and
// face width as the drawings place them).
constexpr TutorialKeyBadges::Badge kBadges[] = {
    {0, 404, 98, 86, MenuText::KEY_SPACE},   {0, 436, 292, 76, MenuText::KEY_ENTER},
    {1, 436, 292, 76, MenuText::KEY_ENTER},  {2, 436, 292, 76, MenuText::KEY_ENTER},
    {3, 436, 292, 76, MenuText::KEY_ENTER},  {4, 84, 88, 86, MenuText::KEY_SPACE},
    {4, 436, 292, 76, MenuText::KEY_ENTER},  {5, 394, 162, 86, MenuText::KEY_SPACE},
    {5, 436, 292, 76, MenuText::KEY_ENTER},  {6, 436, 292, 76, MenuText::KEY_ENTER},
    {7, 398, 80, 86, MenuText::KEY_SPACE},   {7, 436, 292, 76, MenuText::KEY_ENTER},
    {8, 436, 292, 76, MenuText::KEY_ENTER},  {9, 176, 84, 86, MenuText::KEY_SPACE},
    {9, 436, 292, 76, MenuText::KEY_ENTER},  {10, 436, 292, 76, MenuText::KEY_ENTER},
    {11, 436, 292, 76, MenuText::KEY_ENTER}, {12, 296, 84, 86, MenuText::KEY_SPACE},
    {12, 436, 292, 76, MenuText::KEY_ENTER}, {13, 436, 292, 76, MenuText::KEY_ENTER},
    {14, 436, 292, 76, MenuText::KEY_ENTER}, {15, 436, 292, 76, MenuText::KEY_ENTER},
};

// A badge's face spans 16 px above its origin to 14 below, inside a 3 px
// outline; the name keeps a little air to the outline's inner edge.
constexpr int kFaceTop = -16 + 2;
constexpr int kFaceBottom = 14 - 2;
// Taken off each side of the width: a face 76 px wide leaves 76 / 2 - 5 = 33 px on either side of
// the badge's origin.
constexpr int kSideInset = 5;
constexpr zov::u32 kInk = 0x1d1a24;

// The pictures are 480 x 320 centred on the 1280 x 720 design screen.
constexpr float kDesignPerPixel = 720.f / 320.f;
int DesignX(float x)
{
	return int(640.f + (x - 240.f) * kDesignPerPixel + 0.5f);
}
int DesignY(float y)
{
	return int(y * kDesignPerPixel + 0.5f);
}
} // namespace

std::span<const TutorialKeyBadges::Badge> TutorialKeyBadges::All()
{
	return kBadges;
}

zov::core::rect<int> TutorialKeyBadges::Face(const Badge& badge)
{
	const float half = badge.width / 2.f - kSideInset;
	return zov::core::rect<int>(DesignX(badge.x - half), DesignY(badge.y + kFaceTop), DesignX(badge.x + half),
	                            DesignY(badge.y + kFaceBottom));
}

// Measures the name at scale 1 and divides: a name 200 wide on a face 148 wide starts at 0.74. A
// null name, or one that cannot be measured, counts as width 0 and gets the largest scale. At
// k_MIN_SCALE the search stops even if the name is still too wide.
float TutorialKeyBadges::NameScale(Font& font, const wchar_t* name, int faceWidth)
{
	const float saved = font.GetScale();
	auto widthAt = [&](float scale)
	{
		font.SetScale(scale);
		int width = 0, height = 0;
		return name && font.GetLinesWidthHeight(name, &width, &height) ? width : 0;
	};
	const int full = widthAt(1.f);
	float scale =
	    full > 0 ? std::clamp(float(faceWidth) / float(full), k_MIN_SCALE, k_MAX_SCALE) : k_MAX_SCALE;
	// Glyph widths round at each scale: step down until the name really fits.
	while (scale > k_MIN_SCALE && widthAt(scale) > faceWidth)
		scale = std::max(k_MIN_SCALE, scale - 0.02f);
	font.SetScale(saved);
	return scale;
}

Font* TutorialKeyBadges::NameFont()
{
	FontManager* fonts = FontManager::GetSingletonPtr();
	return fonts ? fonts->GetFont(FONT_FREE) : nullptr;
}

void TutorialKeyBadges::Draw(int page, int opacity)
{
	Font* plain = NameFont();
	if (opacity <= 0 || !plain)
		return;
	Font& font = *plain;
	const float savedScale = font.GetScale();
	const zov::u32 savedColour = font.GetFontColor();
	// The opacity becomes the top byte above the ink: 128 gives 0x801d1a24. Capping at 255 keeps a
	// larger value from losing bits in the shift.
	font.SetFontColor(zov::u32(std::min(opacity, 255)) << 24 | kInk);
	for (const Badge& badge : kBadges)
	{
		if (badge.page != page)
			continue;
		const wchar_t* name = LangMgr::GetString(LangMgr::TEXT_MENU, badge.nameId);
		if (!name || !*name)
			continue;
		const zov::core::rect<int> face = Face(badge);
		font.SetScale(NameScale(font, name, face.getWidth()));
		int width = 0, height = 0;
		// Measured only after the scale is set, since the height depends on it; half of it then
		// goes above the face's centre.
		font.GetLinesWidthHeight(name, &width, &height);
		font.DrawText(name, face.getCenter().X, face.getCenter().Y - height / 2, FONT_ALIGN_CENTER);
	}
	font.SetFontColor(savedColour);
	font.SetScale(savedScale);
}
