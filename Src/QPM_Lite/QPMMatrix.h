#pragma once
// A 4 x 4 matrix in the GL's column-major layout with the few builders the
// catalog's projections and cover transforms need, and the point projection
// its hit boxes use. A * B applies B first, as the GL's matrix stack does.
#include "core/CMatrix4.h"

#include <array>

class QPMMatrix
{
public:
	static QPMMatrix Identity();
	static QPMMatrix Frustum(float l, float r, float b, float t, float n, float f);
	static QPMMatrix Ortho(float l, float r, float b, float t, float n, float f);
	static QPMMatrix Translate(float x, float y, float z);
	static QPMMatrix Scale(float s);
	static QPMMatrix RotateY(float degrees);

	// The catalog's orthographic projection (the background, the pages).
	static QPMMatrix CatalogOrtho();
	// The catalog's perspective projection (the covers).
	static QPMMatrix CatalogPerspective();

	QPMMatrix operator*(const QPMMatrix& b) const;
	// m times the column (x, y, z, w).
	std::array<float, 4> Transform(const std::array<float, 4>& v) const;
	zov::core::matrix4 ToEngine() const;

	std::array<float, 16> m{};
};

// The GLU point projection: false when w is 0, else the window point.
bool gluProject(float objx, float objy, float objz, const QPMMatrix& model, const QPMMatrix& proj,
                const int viewport[4], float& winx, float& winy, float& winz);
