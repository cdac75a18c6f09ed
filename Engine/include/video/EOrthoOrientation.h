#pragma once

// Screen orientation that the driver applies to 2D and to 3D drawing.
namespace zov::video
{
enum E_ORTHO_ORIENTATION
{
	// Not rotated.
	EOO_0 = 0,
	EOO_90,
	EOO_180,
	EOO_270
};
} // namespace zov::video
