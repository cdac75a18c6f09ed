#pragma once

// The one way from a point of the desktop window (mouse or finger) to the
// game: through the letterboxed picture to the handheld's portrait view
// point, and from the view point to the logical point of the current
// orientation. Built afresh for each event, as the window may be resized and
// the screen turned between two events.
#include "ShellGeometry.h"

namespace shell
{
class CoordConverter
{
public:
	CoordConverter(PictureRect picture, zov::video::E_ORTHO_ORIENTATION orientation)
	    : m_picture(picture), m_orientation(orientation)
	{
	}

	// Window point to view point: what touches carry and the catalog reads.
	PointF toView(float wx, float wy) const;
	// View point to logical point: what the touch pad and the mouse read.
	PointF viewToLogical(PointF view) const;
	// Window point to logical point, through the view point.
	PointF toLogical(float wx, float wy) const { return viewToLogical(toView(wx, wy)); }

private:
	PictureRect m_picture;
	zov::video::E_ORTHO_ORIENTATION m_orientation;
};
} // namespace shell
