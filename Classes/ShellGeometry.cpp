#include "ShellGeometry.h"

#include <cstdint>

namespace shell
{
using zov::video::E_ORTHO_ORIENTATION;

namespace
{
// The status-bar orientation of each driver orientation: 3 and 4 are the two landscapes.
int StatusBarOf(E_ORTHO_ORIENTATION orientation)
{
	static constexpr int table[4] = {1, 4, 2, 3};
	return table[static_cast<int>(orientation) & 3];
}
} // namespace

PointF ConvertCoordP(PointF view, E_ORTHO_ORIENTATION orientation)
{
	const int turned = StatusBarOf(orientation);
	// The handheld truncated x to 16 bits before turning it: through a 32-bit
	// integer, as a float beyond the 16-bit range has no 16-bit value.
	const float x = static_cast<float>(static_cast<std::int16_t>(static_cast<std::int32_t>(view.x)));
	if (turned == 3)
		return {view.y, VIEW_WIDTH - x};
	if (turned == 4)
		return {VIEW_HEIGHT - view.y, x};
	return view;
}

PointF LogicalToView(PointF logical, E_ORTHO_ORIENTATION orientation)
{
	const int turned = StatusBarOf(orientation);
	if (turned == 3)
		return {VIEW_WIDTH - logical.y, logical.x};
	if (turned == 4)
		return {logical.y, VIEW_HEIGHT - logical.x};
	return logical;
}

bool IsUpright(E_ORTHO_ORIENTATION orientation)
{
	const int turned = StatusBarOf(orientation);
	return turned == 1 || turned == 2;
}

PointF PictureSize(E_ORTHO_ORIENTATION orientation)
{
	if (IsUpright(orientation))
		return {static_cast<float>(VIEW_WIDTH), static_cast<float>(VIEW_HEIGHT)};
	return {static_cast<float>(VIEW_HEIGHT), static_cast<float>(VIEW_WIDTH)};
}

PictureRect FitPicture(int windowWidth, int windowHeight, bool upright)
{
	if (windowWidth <= 0 || windowHeight <= 0)
		return {0, 0, 0, 0};
	// Landscape 480 x 320 (width = 1.5 x height), or upright 320 x 480.
	const int across = upright ? 2 : 3;
	const int down = upright ? 3 : 2;
	int width = windowWidth;
	int height = windowWidth * down / across;
	if (height > windowHeight)
	{
		height = windowHeight;
		width = windowHeight * across / down;
	}
	return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

PointF WindowToLogical(float wx, float wy, const PictureRect& picture)
{
	if (picture.width <= 0 || picture.height <= 0)
		return {0, 0};
	const bool upright = picture.height > picture.width;
	const float w = upright ? VIEW_WIDTH : VIEW_HEIGHT;
	const float h = upright ? VIEW_HEIGHT : VIEW_WIDTH;
	return {(wx - picture.x) * w / picture.width, (wy - picture.y) * h / picture.height};
}

E_ORTHO_ORIENTATION OrientationForTilt(float accelerometerX, E_ORTHO_ORIENTATION current)
{
	if (accelerometerX < -TURN_THRESHOLD)
		return zov::video::EOO_270;
	if (accelerometerX > TURN_THRESHOLD)
		return zov::video::EOO_90;
	return current;
}

void PresentTexCoords(E_ORTHO_ORIENTATION orientation, float out[8])
{
	// Window corners in logical space, through the view to buffer texels
	// (x right, y up), normalised.
	const PointF size = PictureSize(orientation);
	const PointF corners[4] = {{0, 0}, {size.x, 0}, {0, size.y}, {size.x, size.y}};
	for (int i = 0; i < 4; ++i)
	{
		const PointF view = LogicalToView(corners[i], orientation);
		out[i * 2] = view.x / VIEW_WIDTH;
		out[i * 2 + 1] = (VIEW_HEIGHT - view.y) / VIEW_HEIGHT;
	}
}
} // namespace shell
