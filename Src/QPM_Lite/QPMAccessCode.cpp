#include "QPM_Lite/QPMAccessCode.h"

#include <cmath>

char QPMAccessCode::Digit(float x, float y)
{
	if (std::trunc(x - 50) <= 0 && std::trunc(y - 350) >= 0)
		return '1';
	if (std::trunc(x - 270) >= 0 && std::trunc(y - 350) >= 50)
		return '2';
	return '3';
}

bool QPMAccessCode::Tap(float x, float y)
{
	// After the eighth digit the position stays at the code's end, so the next
	// tap never matches and starts over.
	if (Digit(x, y) != kCode[m_position])
	{
		m_position = 0;
		return false;
	}
	return ++m_position == 8;
}
