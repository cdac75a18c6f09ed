#pragma once
// What menu pages, dialog boxes, buttons and the level's overlays read of
// the running game: the frame interval, the fade, the game keys and the touch
// mouse. Their keys are the frame's published keys, read through here only.
// Each answers a neutral value when the service does not exist.
class Mouse;
class FadeInOut;

namespace menuinput
{
int FrameInterval();
int CurrentTime();
// True when no fade runs (or there is no application).
bool FadeIdle();
FadeInOut* Fade();
Mouse* GetMouse();
bool TouchHeld();
bool TouchReleased();
bool KeyPressed(unsigned bits);
// Enter or Space let go this frame: the keyboard's tap on a "touch to continue" screen.
bool ContinueKeyReleased();
bool KeyHeld(unsigned bits);
// A page opens with nothing pressed: the press that opened it acts no more.
void ReleaseKeys();
// The touch in logical points (480 x 320).
int RawX();
int RawY();
// The touch in the 1280 x 720 design space.
float DesignX();
float DesignY();
// The raw touch lies in the integer rectangle, edges included.
bool RawTouchIn(int left, int top, int right, int bottom);
} // namespace menuinput
