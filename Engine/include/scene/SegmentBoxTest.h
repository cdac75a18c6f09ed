/*
 * Reduces the segment to midpoint, unit direction and half length, then tries six axes until one
 * separates it from the box; strict comparisons make touching count as meeting.
 */
#pragma once

// Separating-axis test of a line segment against an axis-aligned box, shared
// by the selectors and the collision manager.
#include "core/aabbox3d.h"
#include "core/line3d.h"

#include <cmath>

namespace zov::scene
{
inline bool segmentMeetsBox(const core::aabbox3df& box, const core::line3df& line)
{
	const core::vector3df e = box.getExtent() * 0.5f;
	const core::vector3df m = line.getMiddle();
	core::vector3df v = line.getVector();
	const f32 h = static_cast<f32>(line.getLength() * 0.5);
	// A zero-length segment keeps a zero direction, leaving just a point-in-box check.
	if (v.getLengthSQ() != 0.f)
		v.normalize();
	const core::vector3df t = box.getCenter() - m;
	if (std::fabs(static_cast<f64>(t.X)) > static_cast<f64>(e.X) + h * std::fabs(static_cast<f64>(v.X)) ||
	    std::fabs(static_cast<f64>(t.Y)) > static_cast<f64>(e.Y) + h * std::fabs(static_cast<f64>(v.Y)) ||
	    std::fabs(static_cast<f64>(t.Z)) > static_cast<f64>(e.Z) + h * std::fabs(static_cast<f64>(v.Z)))
		return false;
	if (std::fabs(t.Y * v.Z - t.Z * v.Y) > e.Y * std::fabs(v.Z) + e.Z * std::fabs(v.Y))
		return false;
	if (std::fabs(t.Z * v.X - t.X * v.Z) > e.X * std::fabs(v.Z) + e.Z * std::fabs(v.X))
		return false;
	// For a box from -1 to 1 and a segment from (3,0,0) to (0,3,0), the face tests pass, but here
	// 2.12 exceeds 1.41, so it misses.
	if (std::fabs(t.X * v.Y - t.Y * v.X) > e.X * std::fabs(v.Y) + e.Y * std::fabs(v.X))
		return false;
	return true;
}
} // namespace zov::scene
