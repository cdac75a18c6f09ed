#pragma once
// The menu bank's wide button (frames 12 and 13: the reorientation switch and
// the continue screen's answers): its size, and where a one-line label stands
// to sit in the middle of the box's face in any font size.
class Font;

namespace wide_button
{
inline constexpr int kWidth = 300, kHeight = 100;
// The face within the picture; below it lies the drop shadow.
inline constexpr int kFaceTop = 4, kFaceBottom = 90;

// The y to draw a label at so that it stands centred on the face of a box
// painted with its top at boxTop (or level with it, beside the box), drawn
// at the given scale of the font; without a font, the face's middle.
int LabelTop(const Font* font, int boxTop, float scale = 1.f);
} // namespace wide_button
