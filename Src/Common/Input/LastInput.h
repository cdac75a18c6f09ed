#pragma once
// What the player used last: touches (the mouse arrives as touches) or the
// keyboard. The on-screen pad stays on screen only while touches are in use.
class LastInput
{
public:
	enum Kind
	{
		TOUCH,
		KEYS,
	};

	// A handheld never presses a key: touches until a key says otherwise.
	static Kind Get() { return ms_kind; }
	static void Set(Kind kind) { ms_kind = kind; }

private:
	inline static Kind ms_kind = TOUCH;
};
