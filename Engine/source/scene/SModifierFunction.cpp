#include "scene/SModifierFunction.h"

#include <cmath>

namespace zov::scene::quake3
{
f32 SModifierFunction::evaluate(f32 t) const
{
	f32 x = (t + Phase) * Frequency;
	x -= std::floor(x);
	f32 y;
	switch (WaveForm)
	{
	case 0:
		y = static_cast<f32>(std::sin(static_cast<f64>(x) * M_PI * 2.0));
		break;
	case 1:
		y = static_cast<f32>(std::cos(static_cast<f64>(x) * M_PI * 2.0));
		break;
	case 2:
		y = x < 0.5f ? 1.f : -1.f;
		break;
	case 3:
		// Rises to 0, jumps to 1 and falls back to 0: the script format's triangle.
		y = x < 0.5f ? 2.f * x - 1.f : 2.f - 2.f * x;
		break;
	case 4:
		y = x;
		break;
	case 5:
		y = 1.f - x;
		break;
	default:
		y = 0.f;
		break;
	}
	return Base + y * Amplitude;
}
} // namespace zov::scene::quake3
