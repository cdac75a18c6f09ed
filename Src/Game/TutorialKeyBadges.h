#pragma once
// The key badges of the tutorial pictures whose key has a name in each
// language (Space, Enter): the pictures hold them blank and the page writes
// the name from the menu strings onto them, so a badge reads as the caption
// beside it. Arrow and letter keys stay drawn into the pictures.
#include "core/rect.h"

#include <span>

class Font;

class TutorialKeyBadges
{
public:
	struct Badge
	{
		int page;   // 0 is tutorial_01
		int x, y;   // the group origin of the badge in the 480 x 320 picture
		int width;  // of its face, picture pixels
		int nameId; // menu string of the key's name
	};
	static std::span<const Badge> All();

	// The face's rectangle on the design screen, inside its outline.
	static zov::core::rect<int> Face(const Badge& badge);
	// The scale that writes name inside the face: the largest up to the
	// pictures' own key size, never below the smallest readable one.
	static constexpr float k_MAX_SCALE = 1.15f;
	static constexpr float k_MIN_SCALE = 0.6f;
	static float NameScale(Font& font, const wchar_t* name, int faceWidth);

	// The plain font the names are written in: the pictures' own key
	// letters have no outline.
	static Font* NameFont();
	// Writes the names of page's badges in ink at the given opacity (0..255).
	static void Draw(int page, int opacity);
};
