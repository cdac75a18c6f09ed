#pragma once

// Coordinate rules of the GL view: the view is the handheld's portrait screen
// (320 x 480 points), the game reads touches in its 480 x 320 landscape
// logical space, and the desktop window shows the landscape picture scaled
// and centred with bars.
#include "video/EOrthoOrientation.h"

namespace shell
{
inline constexpr int VIEW_WIDTH = 320;
inline constexpr int VIEW_HEIGHT = 480;

struct PointF
{
	float x;
	float y;
};

// The picture's place in the window: origin, size in window pixels.
struct PictureRect
{
	int x;
	int y;
	int width;
	int height;
};

// View point to logical point for the driver's 2D orientation.
PointF ConvertCoordP(PointF view, zov::video::E_ORTHO_ORIENTATION orientation);
// The view point that ConvertCoordP turns into the given logical point.
PointF LogicalToView(PointF logical, zov::video::E_ORTHO_ORIENTATION orientation);
// True for the orientations that show the portrait view as it is (the catalog).
bool IsUpright(zov::video::E_ORTHO_ORIENTATION orientation);
// The logical picture's size: 480 x 320, or 320 x 480 when upright.
PointF PictureSize(zov::video::E_ORTHO_ORIENTATION orientation);
// The largest 3:2 (upright: 2:3) rectangle centred in a window of the given size.
PictureRect FitPicture(int windowWidth, int windowHeight, bool upright = false);
// Window pixel to logical point (outside the picture it lies beyond 0..480 / 0..320,
// or 0..320 / 0..480 for an upright picture, one higher than wide).
PointF WindowToLogical(float wx, float wy, const PictureRect& picture);

// Accelerometer x beyond this turns the screen.
inline constexpr float TURN_THRESHOLD = 0.5f;
// The orientation an accelerometer reading asks for, or the current one.
zov::video::E_ORTHO_ORIENTATION OrientationForTilt(float accelerometerX,
                                                   zov::video::E_ORTHO_ORIENTATION current);

// Texture coordinates (u, v) of the picture's corners top-left, top-right,
// bottom-left, bottom-right when the portrait buffer (bottom row first) is
// shown upright in the window.
void PresentTexCoords(zov::video::E_ORTHO_ORIENTATION orientation, float out[8]);
} // namespace shell
