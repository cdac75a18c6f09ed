/*
 * Implements rotations as quaternions and converts them to and from matrices, Euler angles and
 * angle-axis pairs. Angles are in radians, and matrices use the row-vector layout in both
 * directions, so operator= and getMatrix() are inverses of each other. The formulas expect unit
 * length; several setters end in normalize() to keep it, while fromAngleAxis() and slerp() rely on
 * their inputs.
 */
#include "core/quaternion.h"

namespace zov::core
{
quaternion& quaternion::operator=(const matrix4& m)
{
	// Row-vector layout: m(r, c) is the transpose of the textbook rotation matrix.
	const f32 trace = m[0] + m[5] + m[10] + 1.0f;
	if (trace > 0.0f)
	{
		// For a rotation matrix trace equals 4 * W * W, so s is 1 / (4 * W). The identity has
		// trace 4, giving s = 0.25, W = 1 and a zero vector part.
		const f32 s = 0.5f / std::sqrt(trace);
		W = 0.25f / s;
		X = (m[6] - m[9]) * s;
		Y = (m[8] - m[2]) * s;
		Z = (m[1] - m[4]) * s;
	}
	else if (m[0] > m[5] && m[0] > m[10])
	{
		// W is too small to divide by here, so the component with the largest diagonal entry is
		// found first and s is four times it. A half turn about X has the diagonal 1, -1, -1, so s
		// = 4 and X = 1.
		const f32 s = 2.0f * std::sqrt(1.0f + m[0] - m[5] - m[10]);
		X = 0.25f * s;
		Y = (m[4] + m[1]) / s;
		Z = (m[2] + m[8]) / s;
		W = (m[6] - m[9]) / s;
	}
	else if (m[5] > m[10])
	{
		const f32 s = 2.0f * std::sqrt(1.0f + m[5] - m[0] - m[10]);
		X = (m[4] + m[1]) / s;
		Y = 0.25f * s;
		Z = (m[9] + m[6]) / s;
		W = (m[8] - m[2]) / s;
	}
	else
	{
		const f32 s = 2.0f * std::sqrt(1.0f + m[10] - m[0] - m[5]);
		X = (m[8] + m[2]) / s;
		Y = (m[9] + m[6]) / s;
		Z = 0.25f * s;
		W = (m[1] - m[4]) / s;
	}
	return normalize();
}

quaternion quaternion::operator*(const quaternion& other) const
{
	// Hamilton product other (x) this: this rotation applies first.
	quaternion t;
	t.W = (other.W * W) - (other.X * X) - (other.Y * Y) - (other.Z * Z);
	t.X = (other.W * X) + (other.X * W) + (other.Y * Z) - (other.Z * Y);
	t.Y = (other.W * Y) + (other.Y * W) + (other.Z * X) - (other.X * Z);
	t.Z = (other.W * Z) + (other.Z * W) + (other.X * Y) - (other.Y * X);
	return t;
}

vector3df quaternion::operator*(const vector3df& v) const
{
	// v + 2w(q x v) + 2 q x (q x v), q the vector part.
	const vector3df q(X, Y, Z);
	vector3df uv = q.crossProduct(v);
	vector3df uuv = q.crossProduct(uv);
	// For a quarter turn about Z and v = (1, 0, 0), the scaled uv is (0, 1, 0) and uuv is (-1, 0,
	// 0), so the sum is (0, 1, 0).
	uv *= 2.0f * W;
	uuv *= 2.0f;
	return v + uv + uuv;
}

// Turns about X first, then Y, then Z. The angles are halved because a quaternion holds the sine
// and cosine of half the angle.
quaternion& quaternion::set(f32 x, f32 y, f32 z)
{
	return setFromHalfAngles(x * 0.5, y * 0.5, z * 0.5);
}

quaternion& quaternion::setFromHalfAngles(f64 angleX, f64 angleY, f64 angleZ)
{
	const f64 sr = std::sin(angleX);
	const f64 cr = std::cos(angleX);
	const f64 sp = std::sin(angleY);
	const f64 cp = std::cos(angleY);
	const f64 sy = std::sin(angleZ);
	const f64 cy = std::cos(angleZ);

	const f64 cpcy = cp * cy;
	const f64 spcy = sp * cy;
	const f64 cpsy = cp * sy;
	const f64 spsy = sp * sy;

	X = static_cast<f32>(sr * cpcy - cr * spsy);
	Y = static_cast<f32>(cr * spcy + sr * cpsy);
	Z = static_cast<f32>(cr * cpsy - sr * spcy);
	W = static_cast<f32>(cr * cpcy + sr * spsy);
	return normalize();
}

quaternion& quaternion::normalize()
{
	const f32 n = X * X + Y * Y + Z * Z + W * W;
	// Skips the root when the length is already exactly 1.
	if (n == 1.f)
		return *this;
	return *this *= reciprocal_squareroot(n);
}

void quaternion::getMatrix(matrix4& dest) const
{
	dest[0] = 1.0f - 2.0f * Y * Y - 2.0f * Z * Z;
	dest[1] = 2.0f * X * Y + 2.0f * Z * W;
	dest[2] = 2.0f * X * Z - 2.0f * Y * W;
	dest[3] = 0.0f;

	dest[4] = 2.0f * X * Y - 2.0f * Z * W;
	dest[5] = 1.0f - 2.0f * X * X - 2.0f * Z * Z;
	dest[6] = 2.0f * Z * Y + 2.0f * X * W;
	dest[7] = 0.0f;

	dest[8] = 2.0f * X * Z + 2.0f * Y * W;
	dest[9] = 2.0f * Z * Y - 2.0f * X * W;
	dest[10] = 1.0f - 2.0f * X * X - 2.0f * Y * Y;
	dest[11] = 0.0f;

	dest[12] = 0.f;
	dest[13] = 0.f;
	dest[14] = 0.f;
	dest[15] = 1.f;
	// The elements were written one by one, so the matrix must not keep an identity flag from its
	// earlier content.
	dest.setDefinitelyIdentityMatrix(false);
}

// Reverses set(): the angles come from the elements getMatrix() would produce. Y lies between
// -PI/2 and PI/2, so other angles may come back as an equivalent triple.
void quaternion::toEuler(vector3df& euler) const
{
	const f64 sqw = static_cast<f64>(W) * W;
	const f64 sqx = static_cast<f64>(X) * X;
	const f64 sqy = static_cast<f64>(Y) * Y;
	const f64 sqz = static_cast<f64>(Z) * Z;

	euler.X = static_cast<f32>(
	    std::atan2(2.0 * (static_cast<f64>(Y) * Z + static_cast<f64>(X) * W), (-sqx - sqy + sqz + sqw)));
	// Rounding can push the sine slightly past 1, for which asin gives NaN; hence the clamp.
	euler.Y = static_cast<f32>(
	    std::asin(clamp(-2.0 * (static_cast<f64>(X) * Z - static_cast<f64>(Y) * W), -1.0, 1.0)));
	euler.Z = static_cast<f32>(
	    std::atan2(2.0 * (static_cast<f64>(X) * Y + static_cast<f64>(Z) * W), (sqx - sqy - sqz + sqw)));
}

// The axis must have unit length, as it is not normalised here.
quaternion& quaternion::fromAngleAxis(f32 angle, const vector3df& axis)
{
	const f32 fHalfAngle = 0.5f * angle;
	const f32 fSin = std::sin(fHalfAngle);
	W = std::cos(fHalfAngle);
	X = fSin * axis.X;
	Y = fSin * axis.Y;
	Z = fSin * axis.Z;
	return *this;
}

void quaternion::toAngleAxis(f32& angle, vector3df& axis) const
{
	const f32 scale = std::sqrt(X * X + Y * Y + Z * Z);
	// Without a vector part there is no axis to recover, and acos is undefined outside -1 to 1;
	// both cases report a zero angle about Y.
	if (iszero(scale) || W > 1.0f || W < -1.0f)
	{
		angle = 0.0f;
		axis.set(0.0f, 1.0f, 0.0f);
		return;
	}
	const f32 invscale = reciprocal(scale);
	// Ranges from 0 to 2 * PI; W = 0.7071 gives about PI/2.
	angle = 2.0f * std::acos(W);
	axis.set(X * invscale, Y * invscale, Z * invscale);
}

// Blends from q1 at time 0 to q2 at time 1. The quaternions are taken by value, so q1 can be
// negated freely and either may be this object.
quaternion& quaternion::slerp(quaternion q1, quaternion q2, f32 time)
{
	f32 angle = q1.dotProduct(q2);
	if (angle < 0.0f)
	{
		// q and -q are the same rotation; flipping one makes the blend take the shorter way round.
		q1 *= -1.0f;
		angle *= -1.0f;
	}

	f32 scale;
	f32 invscale;
	if ((angle + 1.0f) > 0.05f)
	{
		if ((1.0f - angle) >= 0.05f) // spherical
		{
			const f32 theta = std::acos(angle);
			const f32 invsintheta = reciprocal(std::sin(theta));
			// The weights come from the angle between the two: at time 0 they are 1 and 0, at 0.5
			// they are equal. This branch needs a cosine of at most 0.95, which keeps sin(theta)
			// well away from zero.
			scale = std::sin(theta * (1.0f - time)) * invsintheta;
			invscale = std::sin(theta * time) * invsintheta;
		}
		else // nearly equal: linear is accurate enough
		{
			scale = 1.0f - time;
			invscale = time;
		}
	}
	else // nearly opposite: turn about a perpendicular axis
	{
		q2.set(-q1.Y, q1.X, -q1.W, q1.Z);
		scale = std::sin(PI * (0.5f - time));
		invscale = std::sin(PI * time);
	}
	return *this = (q1 * scale) + (q2 * invscale);
}

quaternion& quaternion::rotationFromTo(vector3df from, vector3df to)
{
	from.normalize();
	to.normalize();
	const f32 d = from.dotProduct(to);
	if (d >= 1.0f) // same direction
		return makeIdentity();
	// Must be handled apart, because s below would be 0 and its inverse infinite.
	if (d <= -1.0f) // opposite: half turn about any perpendicular axis
	{
		vector3df axis = vector3df(1.f, 0.f, 0.f).crossProduct(from);
		// The cross product vanishes when from lies along X, so Y is used instead.
		if (axis.getLength() == 0)
			axis = vector3df(0.f, 1.f, 0.f).crossProduct(from);
		axis.normalize();
		return fromAngleAxis(PI, axis);
	}
	// With d the cosine of the angle, s is twice the cosine of half of it. For perpendicular
	// vectors d = 0, s = 1.414 and W = 0.707, a quarter turn.
	const f32 s = std::sqrt((1 + d) * 2);
	const f32 invs = 1.f / s;
	const vector3df c = from.crossProduct(to) * invs;
	X = c.X;
	Y = c.Y;
	Z = c.Z;
	W = s * 0.5f;
	return normalize();
}
} // namespace zov::core
