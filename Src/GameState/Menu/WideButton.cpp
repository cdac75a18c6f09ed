/*
 * Centres a label by the height of the letter M: boxTop 0 and height 40 at scale 1 give 47 - 20 =
 * 27.
 */
#include "GameState/Menu/WideButton.h"

#include "Utility/Font.h"

namespace wide_button
{
int LabelTop(const Font* font, int boxTop, float scale)
{
	const int middle = boxTop + (kFaceTop + kFaceBottom) / 2;
	return font ? middle - int(float(font->GetCharHeight(L'M')) * scale / 2.f) : middle;
}
} // namespace wide_button
