/*
 * Builds the catalog's projection and transform matrices and projects points through them. The
 * element at row r and column c is m[c * 4 + r], so a translation sits in m[12] to m[14]. Products
 * apply the right-hand matrix first.
 */
#include "QPM_Lite/QPMMatrix.h"

#include <cmath>
#include <numbers>

QPMMatrix QPMMatrix::Identity()
{
	QPMMatrix r;
	r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
	return r;
}

QPMMatrix QPMMatrix::Frustum(float l, float r, float b, float t, float n, float f)
{
	QPMMatrix o;
	o.m[0] = 2 * n / (r - l);
	o.m[5] = 2 * n / (t - b);
	o.m[8] = (r + l) / (r - l);
	o.m[9] = (t + b) / (t - b);
	o.m[10] = -(f + n) / (f - n);
	// Makes the resulting w equal to -z, which gives the perspective once divided; m[15] must stay
	// 0 for this.
	o.m[11] = -1;
	o.m[14] = -2 * f * n / (f - n);
	return o;
}

QPMMatrix QPMMatrix::Ortho(float l, float r, float b, float t, float n, float f)
{
	QPMMatrix o = Identity();
	o.m[0] = 2 / (r - l);
	o.m[5] = 2 / (t - b);
	o.m[10] = -2 / (f - n);
	o.m[12] = -(r + l) / (r - l);
	o.m[13] = -(t + b) / (t - b);
	o.m[14] = -(f + n) / (f - n);
	return o;
}

QPMMatrix QPMMatrix::Translate(float x, float y, float z)
{
	QPMMatrix o = Identity();
	o.m[12] = x;
	o.m[13] = y;
	o.m[14] = z;
	return o;
}

QPMMatrix QPMMatrix::Scale(float s)
{
	QPMMatrix o = Identity();
	o.m[0] = o.m[5] = o.m[10] = s;
	return o;
}

// A turn of 90 degrees takes (1, 0, 0) to (0, 0, -1) and (0, 0, 1) to (1, 0, 0).
QPMMatrix QPMMatrix::RotateY(float degrees)
{
	const double a = double(degrees) * std::numbers::pi / 180.0;
	const float c = float(std::cos(a)), s = float(std::sin(a));
	QPMMatrix o = Identity();
	o.m[0] = c;
	o.m[2] = -s;
	o.m[8] = s;
	o.m[10] = c;
	return o;
}

QPMMatrix QPMMatrix::CatalogOrtho()
{
	// Bottom is the larger value, so y grows downwards: 240 maps to -1 and -215 to +1.
	return Ortho(-160, 160, 240, -215, 410, 620);
}

QPMMatrix QPMMatrix::CatalogPerspective()
{
	// The frustum applies first, so the shift and scale act on clip coordinates: after the divide,
	// y moves by -0.85 and is then scaled, a net shift of -0.4675.
	return Scale(0.55f) * Translate(0, -0.85f, 0) * Frustum(-160, 160, 240, -240, 410, 620);
}

QPMMatrix QPMMatrix::operator*(const QPMMatrix& b) const
{
	QPMMatrix o;
	for (int c = 0; c < 4; ++c)
		for (int r = 0; r < 4; ++r)
		{
			float s = 0;
			for (int k = 0; k < 4; ++k)
				s += m[size_t(k * 4 + r)] * b.m[size_t(c * 4 + k)];
			o.m[size_t(c * 4 + r)] = s;
		}
	return o;
}

std::array<float, 4> QPMMatrix::Transform(const std::array<float, 4>& v) const
{
	std::array<float, 4> o{};
	for (int r = 0; r < 4; ++r)
		o[size_t(r)] = m[size_t(r)] * v[0] + m[size_t(4 + r)] * v[1] + m[size_t(8 + r)] * v[2] +
		               m[size_t(12 + r)] * v[3];
	return o;
}

zov::core::matrix4 QPMMatrix::ToEngine() const
{
	// Starts with its elements unset, so the loop must fill all 16.
	zov::core::matrix4 e(zov::core::matrix4::EM4CONST_NOTHING);
	for (size_t i = 0; i < 16; ++i)
		e[i] = m[i];
	e.setDefinitelyIdentityMatrix(false);
	return e;
}

bool gluProject(float objx, float objy, float objz, const QPMMatrix& model, const QPMMatrix& proj,
                const int viewport[4], float& winx, float& winy, float& winz)
{
	const auto eye = model.Transform({objx, objy, objz, 1});
	const auto clip = proj.Transform(eye);
	if (clip[3] == 0)
		return false;
	const float x = clip[0] / clip[3], y = clip[1] / clip[3], z = clip[2] / clip[3];
	// Maps -1..1 onto the viewport: with a left edge of 0 and a width of 320, x = 0.5 gives 1.5 *
	// 320 / 2 = 240.
	winx = float(viewport[0]) + (1 + x) * float(viewport[2]) / 2;
	winy = float(viewport[1]) + (1 + y) * float(viewport[3]) / 2;
	winz = (1 + z) / 2;
	return true;
}
