/*
 * Turns touches into key presses and lists the sprite frames that show the pad's state. Update
 * keeps two snapshots of the pad parts: it moves m_current into m_previous, lets ReadTouch set
 * flags for the new touches, clears the flags the button mode forbids, and sends a key only where
 * the snapshots differ. GetDrawFrames reads the same flags, so Draw shows what the last Update
 * found. Init and Release are paired through m_initialised.
 */
#include "Common/IPhonePad.h"

#include "Common/Accelerometer.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/LastInput.h"
#include "Common/Input/TouchPad.h"
#include "Game/Root.h"
#include "Sound/CSoundManager.h"
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// Centres and radii are in the logical touch space, where y grows downwards.
constexpr float BUTTONS_X = 423.0f;
constexpr float BUTTONS_Y = 250.0f;
constexpr float BUTTONS_RADIUS = 80.0f;
constexpr float PAUSE_X = 449.0f;
constexpr float PAUSE_Y = 30.0f;
constexpr float PAUSE_RADIUS = 20.0f;
constexpr float STICK_X = 72.0f;
constexpr float STICK_Y = 242.0f;
constexpr float STICK_RADIUS = 90.0f;
constexpr float STICK_DEAD_ZONE = 15.0f;
// tan(22.5 degrees) and tan(30 degrees): the stick's octants and the buttons' sectors.
constexpr float OCTANT_SLOPE = 0.4142f;
constexpr float SECTOR_SLOPE = 0.57735f;
// The x offset shared by all pad frames; the stick's own offset is added to it.
constexpr int PAINT_X = 96;

bool Within(float x, float y, float cx, float cy, float radius)
{
	const float dx = x - cx;
	const float dy = y - cy;
	// Comparing squares saves the root. A point exactly on the rim is outside.
	return dx * dx + dy * dy < radius * radius;
}

TouchPad* PadTouchPad()
{
	// Null when there is no touch pad or it is of another class, so callers test the result.
	return dynamic_cast<TouchPad*>(Root::GetSingletonPtr()->GetTouchPad());
}

void PlayPauseSound()
{
	CSoundManager::GetSingletonPtr()->PlaySound(SoundId::BROWSE, 0, true);
}
} // namespace

IPhonePad::IPhonePad()
{
	// A virtual call in a constructor reaches this class's Init, not an override in a derived
	// class; the same holds for Release in the destructor.
	Init();
}

IPhonePad::~IPhonePad()
{
	Release();
}

void IPhonePad::Init()
{
	if (m_initialised)
		return;
	m_initialised = true;
	// Without its bank the pad still works, it only draws nothing.
	m_sprite = new AnimObject2D();
	m_sprite->Load(SPRITE_FILE, true);
	for (int i = 0; i < PAD_PART_COUNT; ++i)
		m_previous[i] = m_current[i] = 0;
	m_buttonMode = BUTTON_MODE_NORMAL;
	if (TouchPad* touchPad = PadTouchPad())
		touchPad->reset();
	KeyRoute::ForgetFrameKeys();
	EnableAccelerometer(false);
	m_stickOffsetX = 0;
	m_stickOffsetY = 0;
}

void IPhonePad::Release()
{
	// The destructor calls Release again after an explicit one; the flag turns that second call
	// into nothing and lets Init start afresh.
	if (!m_initialised)
		return;
	m_initialised = false;
	delete m_sprite;
	m_sprite = nullptr;
	if (TouchPad* touchPad = PadTouchPad())
		touchPad->reset();
	KeyRoute::ForgetFrameKeys();
}

void IPhonePad::ClearAllKeys()
{
	// With both snapshots at zero, the next Update sees no change for parts that were held and
	// sends no release for them.
	for (int i = 0; i < PAD_PART_COUNT; ++i)
		m_previous[i] = m_current[i] = 0;
	KeyRoute::ForgetFrameKeys();
	if (TouchPad* touchPad = PadTouchPad())
		touchPad->reset();
}

void IPhonePad::SetButtonMode(int mode)
{
	m_buttonMode = mode;
	EnableAccelerometer(mode == BUTTON_MODE_TILT || mode == BUTTON_MODE_TILT_2);
}

bool IPhonePad::Covers(float x, float y)
{
	return Within(x, y, BUTTONS_X, BUTTONS_Y, BUTTONS_RADIUS) ||
	       Within(x, y, PAUSE_X, PAUSE_Y, PAUSE_RADIUS) || Within(x, y, STICK_X, STICK_Y, STICK_RADIUS);
}

void IPhonePad::ReadTouch(float x, float y)
{
	// The three circles do not overlap (stick and button centres are 351 apart, their radii add up
	// to 170), so a touch belongs to one control at most.
	if (Within(x, y, BUTTONS_X, BUTTONS_Y, BUTTONS_RADIUS))
	{
		const float dx = x - BUTTONS_X;
		const float dy = y - BUTTONS_Y;
		// Three sectors of 120 degrees, the left one centred on straight left. At dy = 10 the
		// border lies at dx = -5.77: a touch at dx = -3 is the lower button, one at dx = -10 the
		// left.
		if (dy > 0 && dx > -SECTOR_SLOPE * dy)
			m_current[PAD_BUTTON_LOWER] = 1;
		else if (dy < 0 && dx > SECTOR_SLOPE * dy)
			m_current[PAD_BUTTON_UPPER] = 1;
		else if (dx < 0)
			m_current[PAD_BUTTON_LEFT] = 1;
		return;
	}
	if (Within(x, y, PAUSE_X, PAUSE_Y, PAUSE_RADIUS))
	{
		m_current[PAD_PAUSE] = 1;
		// Only the first frame of a press sounds, not each frame the finger stays.
		if (!m_previous[PAD_PAUSE])
			PlayPauseSound();
		return;
	}
	// In the dead zone no flag is set, so a finger resting at the centre gives no direction and
	// the stick counts as untouched.
	if (!Within(x, y, STICK_X, STICK_Y, STICK_RADIUS) || Within(x, y, STICK_X, STICK_Y, STICK_DEAD_ZONE))
		return;
	m_current[PAD_STICK_TOUCHED] = 1;
	const float dx = x - STICK_X;
	const float dy = y - STICK_Y;
	m_stickOffsetX = static_cast<int>(dx);
	m_stickOffsetY = static_cast<int>(dy);
	// Each direction owns 45 degrees. An offset of (40, 10) is right, as 10 < 16.6; (40, 20) fails
	// both slope tests and is down-right. Past those tests neither dx nor dy is 0, so their signs
	// alone name the diagonal.
	if (std::fabs(dy) < std::fabs(dx) * OCTANT_SLOPE)
		m_current[dx > 0 ? PAD_RIGHT : PAD_LEFT] = 1;
	else if (std::fabs(dx) < std::fabs(dy) * OCTANT_SLOPE)
		m_current[dy > 0 ? PAD_DOWN : PAD_UP] = 1;
	else if (dx > 0 && dy > 0)
		m_current[PAD_DOWN_RIGHT] = 1;
	else if (dx >= 0)
		m_current[PAD_UP_RIGHT] = 1;
	else if (dy < 0)
		m_current[PAD_UP_LEFT] = 1;
	else
		m_current[PAD_DOWN_LEFT] = 1;
}

void IPhonePad::SendKey(Keyboard* keyboard, bool was, bool now, int code)
{
	// Only changes are sent, so a held part does not repeat its press.
	if (was == now || !keyboard)
		return;
	if (now)
		keyboard->PressKey(code);
	else
		keyboard->ReleaseKey(code);
}

void IPhonePad::Update()
{
	zov::core::vector2d<float> touches[2];
	const TouchPad* touchPad = PadTouchPad();
	const int count = touchPad && !m_touchesIgnored ? touchPad->getAllTouchedPosition(touches, 2) : 0;
	// A faded pad comes back for a touch on it only: a click that closes a
	// hint board or presses a HUD button leaves the view clear.
	bool onPad = false;
	for (int i = 0; i < count; ++i)
		onPad = onPad || Covers(touches[i].X, touches[i].Y);
	// Keys are tested first: while they are the last input, the fade goes on even with a touch on
	// the pad. The max stops rounding from taking the opacity below 0.
	if (LastInput::Get() == LastInput::KEYS)
		m_opacity = std::max(0.f, m_opacity - 1.f / FADE_FRAMES);
	else if (onPad)
		m_opacity = 1.f;
	if (m_buttonMode == BUTTON_MODE_OFF)
		return;
	for (int i = 0; i < PAD_PART_COUNT; ++i)
	{
		// This shift must precede ReadTouch, which fills m_current and looks at m_previous for the
		// pause sound.
		m_previous[i] = m_current[i];
		m_current[i] = 0;
	}
	for (int i = 0; i < count; ++i)
		ReadTouch(touches[i].X, touches[i].Y);

	if (m_buttonMode == BUTTON_MODE_TILT || m_buttonMode == BUTTON_MODE_TILT_2)
	{
		// Masking after the touches are read and before keys are sent makes a direction held at
		// the mode change end in a normal release. The loop relies on the eight directions being
		// adjacent in PadPart.
		for (int part = PAD_UP; part <= PAD_DOWN_RIGHT; ++part)
			m_current[part] = 0;
	}
	else if (m_buttonMode == BUTTON_MODE_RIDE_A || m_buttonMode == BUTTON_MODE_RIDE_B ||
	         m_buttonMode == BUTTON_MODE_RIDE_C)
	{
		m_current[PAD_BUTTON_LEFT] = 0;
		m_current[PAD_BUTTON_UPPER] = 0;
	}

	auto any = [](const unsigned char* state, PadPart a, PadPart b, PadPart c)
	{ return state[a] || state[b] || state[c]; };
	Keyboard* keyboard = KeyRoute::GameKeyboard();
	// A diagonal counts for both of its directions. Sliding from up to up-right leaves "up" true
	// in both snapshots, so its key stays down and only the right key is pressed.
	SendKey(keyboard, any(m_previous, PAD_UP, PAD_UP_LEFT, PAD_UP_RIGHT),
	        any(m_current, PAD_UP, PAD_UP_LEFT, PAD_UP_RIGHT), PAD_KEY_UP);
	SendKey(keyboard, any(m_previous, PAD_DOWN, PAD_DOWN_LEFT, PAD_DOWN_RIGHT),
	        any(m_current, PAD_DOWN, PAD_DOWN_LEFT, PAD_DOWN_RIGHT), PAD_KEY_DOWN);
	SendKey(keyboard, any(m_previous, PAD_LEFT, PAD_UP_LEFT, PAD_DOWN_LEFT),
	        any(m_current, PAD_LEFT, PAD_UP_LEFT, PAD_DOWN_LEFT), PAD_KEY_LEFT);
	SendKey(keyboard, any(m_previous, PAD_RIGHT, PAD_UP_RIGHT, PAD_DOWN_RIGHT),
	        any(m_current, PAD_RIGHT, PAD_UP_RIGHT, PAD_DOWN_RIGHT), PAD_KEY_RIGHT);
	SendKey(keyboard, m_previous[PAD_BUTTON_LEFT], m_current[PAD_BUTTON_LEFT], PAD_KEY_SHOOT);
	SendKey(keyboard, m_previous[PAD_BUTTON_LOWER], m_current[PAD_BUTTON_LOWER], PAD_KEY_JUMP);
	SendKey(keyboard, m_previous[PAD_BUTTON_UPPER], m_current[PAD_BUTTON_UPPER], PAD_KEY_WHIP);
	SendKey(keyboard, m_previous[PAD_PAUSE], m_current[PAD_PAUSE], PAD_KEY_PAUSE);
}

std::vector<IPhonePad::PadFrame> IPhonePad::GetDrawFrames() const
{
	std::vector<PadFrame> frames;
	const int mode = m_buttonMode;
	if (mode == BUTTON_MODE_OFF || m_opacity <= 0.f)
		return frames;
	const bool tilt = mode == BUTTON_MODE_TILT || mode == BUTTON_MODE_TILT_2;
	const bool stickShown = !tilt && mode != BUTTON_MODE_RIDE_A;
	if (stickShown)
	{
		// Runs clockwise from up, and the frame tables follow the same order: PAD_DOWN is index 4,
		// frame 39 or 11. Their ninth entry, index 8, is the stick without a direction.
		static constexpr PadPart order[8] = {PAD_UP,   PAD_UP_RIGHT,  PAD_RIGHT, PAD_DOWN_RIGHT,
		                                     PAD_DOWN, PAD_DOWN_LEFT, PAD_LEFT,  PAD_UP_LEFT};
		static constexpr int relativeFrames[9] = {35, 36, 37, 38, 39, 40, 41, 42, 32};
		static constexpr int absoluteFrames[9] = {7, 8, 9, 10, 11, 12, 13, 14, 6};
		const int* table = touchpad_mode ? relativeFrames : absoluteFrames;
		int chosen = 8;
		// Two touches can set two directions; the first in this order is the one shown.
		for (int i = 0; i < 8; ++i)
			if (m_current[order[i]])
			{
				chosen = i;
				break;
			}
		frames.push_back({table[chosen], PAINT_X, 0});
		if (touchpad_mode)
		{
			if (m_current[PAD_STICK_TOUCHED])
				frames.push_back({34, PAINT_X + m_stickOffsetX, m_stickOffsetY});
			else
				frames.push_back({33, PAINT_X, 0});
		}
	}
	// Drawn in every mode that gets this far, after the stick and before the action buttons.
	frames.push_back({m_current[PAD_PAUSE] ? 21 : 22, PAINT_X, 0});
	auto button = [&](PadPart part, int pressed, int idle) {
		frames.push_back({m_current[part] ? pressed : idle, PAINT_X, 0});
	};
	switch (mode)
	{
	case BUTTON_MODE_TILT:
	case BUTTON_MODE_TILT_2:
		break;
	case BUTTON_MODE_RIDE_A:
		button(PAD_BUTTON_LOWER, 24, 23);
		break;
	case BUTTON_MODE_RIDE_B:
		button(PAD_BUTTON_LOWER, 31, 30);
		break;
	case BUTTON_MODE_RIDE_C:
		button(PAD_BUTTON_LOWER, 26, 25);
		break;
	case BUTTON_MODE_BARE:
		button(PAD_BUTTON_LOWER, 5, 4);
		break;
	// Any mode without a case of its own, BUTTON_MODE_NORMAL included, shows all three buttons.
	default:
		button(PAD_BUTTON_LEFT, 3, 2);
		button(PAD_BUTTON_LOWER, 5, 4);
		button(PAD_BUTTON_UPPER, 1, 0);
		break;
	}
	return frames;
}

void IPhonePad::Draw()
{
	// The sprite is null after Release, and drawing then does nothing.
	if (!m_sprite)
		return;
	// Alpha is set on the sprite, not per frame, so one value covers the whole loop and is put
	// back to 1 after it.
	m_sprite->GetRenderFX().m_alpha = m_opacity;
	for (const PadFrame& f : GetDrawFrames())
		m_sprite->PaintFrame(f.frame, float(f.x), float(f.y), 0);
	m_sprite->GetRenderFX().m_alpha = 1.f;
}
