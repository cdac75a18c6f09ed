/*
 * Moves a node along a smooth closed curve through Points. The elapsed time becomes a count of
 * points passed; its whole part selects a segment and its fraction the place within it. The
 * position is blended from the segment's two ends and from tangents taken from their neighbours.
 * After the last point the curve leads back to the first.
 */
#include "scene/CSceneNodeAnimatorFollowSpline.h"

#include "io/IAttributes.h"
#include "scene/ISceneNode.h"

#include <cmath>
#include <limits>
#include <string>

namespace zov::scene
{
namespace
{
std::string pointName(u32 number)
{
	return "Point" + std::to_string(number);
}

// The point index of a whole number of passed points, wrapped into 0 … n − 1.
u32 wrappedIndex(f32 whole, u32 n)
{
	// Converting a float outside the integer range is undefined, so the range is tested first. The
	// upper test is strict because the largest s32 rounds up to 2^31 as a float. For 7 passed
	// points of 5 the index is 2.
	if (whole >= static_cast<f32>(std::numeric_limits<s32>::min()) &&
	    whole < static_cast<f32>(std::numeric_limits<s32>::max()))
		return static_cast<u32>(static_cast<s32>(whole)) % n;
	// Past the integer range (a huge speed): the remainder in floating point.
	f64 r = std::fmod(static_cast<f64>(whole), static_cast<f64>(n));
	// fmod keeps the sign of its first operand, so a negative remainder is lifted by one round.
	if (r < 0)
		r += n;
	return static_cast<u32>(r) % n;
}
} // namespace

CSceneNodeAnimatorFollowSpline::CSceneNodeAnimatorFollowSpline(u32 startTime,
                                                               const core::array<core::vector3df>& points,
                                                               f32 speed, f32 tightness)
    : Points(points), Speed(speed), Tightness(tightness), StartTime(startTime)
{
}

void CSceneNodeAnimatorFollowSpline::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node)
		return;
	const u32 n = Points.size();
	if (n == 0)
		return;
	// One point must be handled here: the lookup below wraps only once, which suffices for indices
	// from −1 to n + 1 only when n is at least 2.
	if (n == 1)
	{
		node->setPosition(Points[0]);
		return;
	}

	const f32 dt = static_cast<f32>(timeMs - StartTime);
	// Speed counts points per second: 2500 ms at speed 1 gives 2.5, which is halfway from point 2
	// to point 3.
	const f32 pos = dt * Speed * 0.001f;
	// An infinite or undefined position has no segment, so the node stays where it is.
	if (!std::isfinite(pos))
		return;
	const f32 whole = std::floor(pos);
	const f32 u = pos - whole;
	const s32 idx = static_cast<s32>(wrappedIndex(whole, n));
	const auto at = [&](s32 i) -> const core::vector3df&
	{
		if (i < 0)
			i += static_cast<s32>(n);
		else if (i >= static_cast<s32>(n))
			i -= static_cast<s32>(n);
		return Points[static_cast<u32>(i)];
	};
	const core::vector3df& p0 = at(idx - 1);
	const core::vector3df& p1 = at(idx);
	const core::vector3df& p2 = at(idx + 1);
	const core::vector3df& p3 = at(idx + 2);

	const f32 u2 = u * u;
	const f32 u3 = u2 * u;
	// Cubic Hermite weights. At u = 0 only h1 is 1 and at u = 1 only h2, so the curve meets its
	// points exactly; at u = 0.5 they are 0.5, 0.5, 0.125 and −0.125.
	const f32 h1 = 2.f * u3 - 3.f * u2 + 1.f;
	const f32 h2 = -2.f * u3 + 3.f * u2;
	const f32 h3 = u3 - 2.f * u2 + u;
	const f32 h4 = u3 - u2;
	// Each tangent follows the line between a point's two neighbours, and adjoining segments share
	// it, so there is no kink at the points. A tightness of 0.5 gives a Catmull-Rom spline, 0
	// straight segments.
	const core::vector3df t1 = (p2 - p0) * Tightness;
	const core::vector3df t2 = (p3 - p1) * Tightness;
	node->setPosition(p1 * h1 + p2 * h2 + t1 * h3 + t2 * h4);
}

void CSceneNodeAnimatorFollowSpline::serializeAttributes(io::IAttributes* out,
                                                         io::SAttributeReadWriteOptions* options) const
{
	out->addFloat("Speed", Speed);
	out->addFloat("Tightness", Tightness);
	u32 count = Points.size();
	// One more point than exists is written as zero, giving an editor a slot to fill.
	if (options && (options->Flags & io::EARWF_FOR_EDITOR))
		++count;
	for (u32 i = 0; i < count; ++i)
		out->addVector3d(pointName(i + 1).c_str(), i < Points.size() ? Points[i] : core::vector3df(0, 0, 0));
}

void CSceneNodeAnimatorFollowSpline::deserializeAttributes(io::IAttributes* in,
                                                           io::SAttributeReadWriteOptions* options)
{
	Speed = in->getAttributeAsFloat("Speed");
	Tightness = in->getAttributeAsFloat("Tightness");
	Points = core::array<core::vector3df>();
	// Names count from Point1 and the first one absent ends the list, so points after a gap are
	// not read.
	for (u32 i = 1;; ++i)
	{
		const std::string name = pointName(i);
		if (!in->existsAttribute(name.c_str()))
			break;
		Points.push_back(in->getAttributeAsVector3d(name.c_str()));
	}

	// An editor writes one spare zero point; drop up to two trailing ones.
	if (options && (options->Flags & io::EARWF_FOR_EDITOR) && Points.size() > 2)
	{
		const u32 read = Points.size();
		const core::vector3df zero(0, 0, 0);
		if (Points.getLast().equals(zero, 0.000001f))
		{
			Points.erase(Points.size() - 1);
			// The second removal needs more than three points read, so that at least two remain.
			if (read > 3 && Points.getLast().equals(zero, 0.000001f))
				Points.erase(Points.size() - 1);
		}
	}
}

ISceneNodeAnimator* CSceneNodeAnimatorFollowSpline::createClone()
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorFollowSpline(StartTime, Points, Speed, Tightness);
}
} // namespace zov::scene
