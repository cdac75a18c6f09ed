/*
 * Fits a push direction to eight compass directions, of which a bit mask allows some. The angle is
 * sorted into one of sixteen sectors by comparing squares, without trigonometry, and the sector
 * gives the order in which neighbouring directions are tried.
 */
#include "Game/Physics/ShapeProperties.h"

namespace
{
constexpr float kDiag = 0.70710677f;
constexpr float DIR_X[8] = {1.f, kDiag, 0.f, -kDiag, -1.f, -kDiag, 0.f, kDiag};
constexpr float DIR_Y[8] = {0.f, kDiag, 1.f, kDiag, 0.f, -kDiag, -1.f, -kDiag};
// tan^2 of 22.5 and 67.5 degrees.
constexpr float kTan2_22_5 = 0.17157288f;
constexpr float kTan2_67_5 = 5.8284271f;
} // namespace

zov::core::vector2df ShapeProperties::GetDirUnitVectorIndex(int index)
{
	if (index < 0 || index > 7)
		index = 0;
	return {DIR_X[index], DIR_Y[index]};
}

zov::core::vector2df ShapeProperties::GetAdjustedDir(const zov::core::vector2df& dir, int mask)
{
	const float x2 = dir.X * dir.X;
	const float y2 = dir.Y * dir.Y;
	// The 22.5-degree sector h (0..15) of dir.
	int h;
	if (y2 < kTan2_22_5 * x2)
		h = 0;
	else if (x2 > y2)
		h = 1;
	else if (y2 < kTan2_67_5 * x2)
		h = 2;
	else
		h = 3;
	if (dir.X < 0.f)
		h = 7 - h;
	if (dir.Y < 0.f)
		h = 15 - h;

	// Odd sectors lie just before their nearest direction, even ones just after. For (1, 0.5), h
	// is 1, so the tries are 1, 0, 2 and 7.
	const int nearest = ((h + 1) / 2) % 8;
	const int step = (h % 2 == 1) ? -1 : 1;
	const int candidates[4] = {nearest, (nearest + step + 8) % 8, (nearest - step + 8) % 8,
	                           (nearest + 2 * step + 8) % 8};
	auto allowed = [mask](int k) { return (mask & (1 << k)) != 0; };

	for (int i = 0; i < 4; ++i)
	{
		if (!allowed(candidates[i]))
			continue;
		// With both neighbours allowed, the direction keeps its own angle and is only normalised.
		if (i == 0 && allowed(candidates[1]))
		{
			const float len = dir.getLength();
			return len > 0.f ? dir / len : dir;
		}
		return GetDirUnitVectorIndex(candidates[i]);
	}
	return {0.f, 0.f};
}
