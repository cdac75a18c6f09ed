#include "Common/Input/ExampleEventReceiver.h"

#include "Common/Input/IEventFront.h"
#include "Common/Input/KeyBindings.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/LastInput.h"
#include "Common/Input/Mouse.h"
#include "EKeyCode.h"
#include "Game/Application.h"
#include "Game/Root.h"

namespace
{
// Single-step debugging: '1' toggles it, '2' runs one frame.
constexpr zov::EKEY_CODE KEY_SINGLE_STEP = zov::KC_1;
constexpr zov::EKEY_CODE KEY_STEP_FORWARD = zov::KC_2;
} // namespace

bool ExampleEventReceiver::OnEvent(const zov::SEvent& event)
{
	// Which bound keys are down, whoever takes their events.
	if (event.EventType == zov::EET_KEY_INPUT_EVENT &&
	    KeyBindings::DeviceCodeForVirtualKey(event.KeyInput.Key) >= 0)
	{
		if (event.KeyInput.PressedDown)
			m_keysDown.insert(event.KeyInput.Key);
		else
			m_keysDown.erase(event.KeyInput.Key);
	}
	// The open catalog's pages and the level editor see events first; what
	// they hold (a click on the editor's windows) stays away from the game.
	switch (m_pFront ? m_pFront->Take(event) : IEventFront::Route::Game)
	{
	case IEventFront::Route::Taken:
		return true;
	case IEventFront::Route::Held:
		return false;
	case IEventFront::Route::Game:
		break;
	}
	switch (event.EventType)
	{
	case zov::EET_KEY_INPUT_EVENT:
		OnKeyEvent(event.KeyInput);
		return false;
	case zov::EET_MOUSE_INPUT_EVENT:
		OnMouseEvent(event.MouseInput);
		return false;
	default:
		return false;
	}
}

void ExampleEventReceiver::OnKeyEvent(const zov::SEvent::SKeyInput& key)
{
	// Key events carry engine key codes (the GUI reads them too); the
	// bindings turn the game's keys into device key codes.
	const int code = KeyBindings::DeviceCodeForVirtualKey(key.Key);
	if (code >= 0)
	{
		if (Keyboard* keyboard = KeyRoute::GameKeyboard())
		{
			if (key.PressedDown)
			{
				keyboard->PressKey(code);
				LastInput::Set(LastInput::KEYS);
			}
			// Two keys bound to one game key: it stays held until both are up.
			else if (!IsAnyKeyDownFor(code))
				keyboard->ReleaseKey(code);
		}
	}
	if (!key.PressedDown)
	{
		if (key.Key == KEY_SINGLE_STEP)
			gSingleStepEnabled = !gSingleStepEnabled;
		else if (key.Key == KEY_STEP_FORWARD)
			gStepForward = true;
	}
}

bool ExampleEventReceiver::IsAnyKeyDownFor(int code) const
{
	for (const int key : m_keysDown)
		if (KeyBindings::DeviceCodeForVirtualKey(key) == code)
			return true;
	return false;
}

void ExampleEventReceiver::OnMouseEvent(const zov::SEvent::SMouseInput& input)
{
	auto* mouse = dynamic_cast<Mouse*>(Root::GetSingletonPtr()->GetMouse());
	if (!mouse)
		return;
	switch (input.Event)
	{
	case zov::EMIE_LMOUSE_PRESSED_DOWN:
		mouse->SetCursor(input.X, input.Y);
		mouse->PressButton(0);
		break;
	case zov::EMIE_RMOUSE_PRESSED_DOWN:
		mouse->PressButton(2);
		break;
	case zov::EMIE_MMOUSE_PRESSED_DOWN:
		mouse->PressButton(1);
		break;
	case zov::EMIE_LMOUSE_LEFT_UP:
		mouse->SetCursor(input.X, input.Y);
		mouse->ReleaseButton(0);
		break;
	case zov::EMIE_RMOUSE_LEFT_UP:
		mouse->ReleaseButton(2);
		break;
	case zov::EMIE_MMOUSE_LEFT_UP:
		mouse->ReleaseButton(1);
		break;
	case zov::EMIE_MOUSE_MOVED:
		mouse->SetCursor(input.X, input.Y);
		break;
	default:
		break;
	}
}
