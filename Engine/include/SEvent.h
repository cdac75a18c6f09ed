#pragma once

// The engine's event record: a kind, then the part that kind uses.
#include "ILogger.h"
#include "core/zovTypes.h"

namespace zov
{
namespace gui
{
class IGUIElement;
} // namespace gui

enum EEVENT_TYPE
{
	EET_GUI_EVENT = 0,
	EET_MOUSE_INPUT_EVENT = 1,
	EET_KEY_INPUT_EVENT = 2,
	EET_LOG_TEXT_EVENT = 3,
	EET_USER_EVENT = 4
};

// Fixed width: platform layers may pass kinds this engine does not name.
enum EMOUSE_INPUT_EVENT : s32
{
	EMIE_LMOUSE_PRESSED_DOWN = 0,
	EMIE_RMOUSE_PRESSED_DOWN = 1,
	EMIE_MMOUSE_PRESSED_DOWN = 2,
	EMIE_LMOUSE_LEFT_UP = 3,
	EMIE_RMOUSE_LEFT_UP = 4,
	EMIE_MMOUSE_LEFT_UP = 5,
	EMIE_MOUSE_MOVED = 6,
	EMIE_MOUSE_WHEEL = 7
};

struct SEvent
{
	struct SGUIEvent
	{
		gui::IGUIElement* Caller;
		gui::IGUIElement* Element;
		s32 EventType;
	};

	struct SMouseInput
	{
		s32 X;
		s32 Y;
		f32 Wheel;
		EMOUSE_INPUT_EVENT Event;
	};

	// Key codes follow the Windows virtual-key numbering (tab 9, return 13, escape 27, F2 113).
	struct SKeyInput
	{
		wchar_t Char;
		s32 Key;
		bool PressedDown;
		bool Shift;
		bool Control;
	};

	struct SLogEvent
	{
		const char* Text;
		ELOG_LEVEL Level;
	};

	struct SUserEvent
	{
		s32 UserData1;
		s32 UserData2;
	};

	EEVENT_TYPE EventType;
	union
	{
		SGUIEvent GUIEvent;
		SMouseInput MouseInput;
		SKeyInput KeyInput;
		SLogEvent LogEvent;
		SUserEvent UserEvent;
	};
};
} // namespace zov
