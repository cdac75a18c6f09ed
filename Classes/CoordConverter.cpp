/*
 * Chains the shell geometry's conversions, each half using the picture or orientation given at
 * construction.
 */
#include "CoordConverter.h"

namespace shell
{
PointF CoordConverter::toView(float wx, float wy) const
{
	return LogicalToView(WindowToLogical(wx, wy, m_picture), m_orientation);
}

PointF CoordConverter::viewToLogical(PointF view) const
{
	return ConvertCoordP(view, m_orientation);
}
} // namespace shell
