#pragma once

// The on-screen pad of a running level: a stick at the lower left, three
// action buttons at the lower right and a pause button at the upper right.
// Each level frame it reads up to two touches and presses or releases the
// matching device key codes on the first keyboard. On a desktop it fades out
// once the player presses a key and comes back with the next touch or click
// on it.
#include <vector>

class Keyboard;
class TouchPad;

enum BUTTON_MODE
{
	BUTTON_MODE_NORMAL = 0,
	BUTTON_MODE_TILT = 1,
	BUTTON_MODE_TILT_2 = 2,
	BUTTON_MODE_OFF = 3,
	BUTTON_MODE_RIDE_A = 4,
	BUTTON_MODE_RIDE_B = 5,
	BUTTON_MODE_RIDE_C = 6,
	BUTTON_MODE_BARE = 7,
};

class IPhonePad
{
public:
	// Flags of one pad state, in this order.
	enum PadPart
	{
		PAD_UP,
		PAD_DOWN,
		PAD_LEFT,
		PAD_RIGHT,
		PAD_UP_LEFT,
		PAD_DOWN_LEFT,
		PAD_UP_RIGHT,
		PAD_DOWN_RIGHT,
		PAD_STICK_TOUCHED,
		PAD_BUTTON_LEFT,
		PAD_BUTTON_LOWER,
		PAD_BUTTON_UPPER,
		PAD_PAUSE,
		PAD_PART_COUNT
	};

	// One sprite frame to paint at an offset.
	struct PadFrame
	{
		int frame;
		int x;
		int y;
		bool operator==(const PadFrame&) const = default;
	};

	static constexpr const char* SPRITE_FILE = "data/2d/stick_buttons.celpack";
	// Frames the pad takes to fade out after a key press.
	static constexpr int FADE_FRAMES = 24;

	IPhonePad();
	virtual ~IPhonePad();
	IPhonePad(const IPhonePad&) = delete;
	IPhonePad& operator=(const IPhonePad&) = delete;

	virtual void Update();
	virtual void Draw();
	virtual void Init();
	virtual void Release();

	void ClearAllKeys();
	// While ignored (the editor's windows cover the pad) touches press
	// nothing; keys they held are let go on the next Update.
	void SetTouchesIgnored(bool ignored) { m_touchesIgnored = ignored; }
	void SetButtonMode(int mode);
	int GetButtonMode() const { return m_buttonMode; }

	bool IsPartSet(PadPart part) const { return m_current[part] != 0; }
	int GetStickOffsetX() const { return m_stickOffsetX; }
	int GetStickOffsetY() const { return m_stickOffsetY; }
	bool IsInitialised() const { return m_initialised; }
	// 1 while touches are in use, down to 0 over FADE_FRAMES updates after a
	// key press, 1 again with a touch on the pad.
	float GetOpacity() const { return m_opacity; }

	// Whether a point of the logical touch space lies under the stick, the
	// action buttons or the pause button (what must stay clear of play and HUD).
	static bool Covers(float x, float y);

	// The frames Draw paints this frame, in painting order.
	std::vector<PadFrame> GetDrawFrames() const;

private:
	void ReadTouch(float x, float y);
	void SendKey(Keyboard* keyboard, bool was, bool now, int code);

	unsigned char m_previous[PAD_PART_COUNT] = {};
	unsigned char m_current[PAD_PART_COUNT] = {};
	bool m_initialised = false;
	bool m_touchesIgnored = false;
	int m_stickOffsetX = 0;
	int m_stickOffsetY = 0;
	class AnimObject2D* m_sprite = nullptr;
	int m_buttonMode = BUTTON_MODE_NORMAL;
	float m_opacity = 1.f;
};
