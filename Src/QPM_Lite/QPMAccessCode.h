#pragma once
// The hidden link-check mode's code: corner taps of the cover screens in the
// order "21222121" toggle it.
class QPMAccessCode
{
public:
	static constexpr const char* kCode = "21222121";

	// The corner digit of a tap: '1' bottom left, '2' bottom right, '3' elsewhere.
	static char Digit(float x, float y);
	// Takes one began touch; true when it completed the code (the mode toggles).
	bool Tap(float x, float y);

private:
	int m_position = 0;
};
