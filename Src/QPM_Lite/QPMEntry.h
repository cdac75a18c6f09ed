#pragma once
// The catalog's entry functions: they keep the one open controller and
// connect it to the shell (painting, touches, whether to draw a frame).
#include "QPM_Lite/QPMScreens.h"

class QPM;

// Opens the catalog in the language (0 en .. 5 ja) with the game's servers and machine.
void LoadQPM(int languageIndex);
// Paints the open controller; true (and the controller deleted) once it closed.
bool DrawQPM();
bool isInQPM();
// Passes one touch to the open controller.
void handleTouchInQPM2(const QPMTouch& touch);
// Passes typed text, keys and the wheel to the open catalog's pages; true when they took it.
bool handleEventInQPM(const zov::SEvent& event);
// Whether the frame must be drawn while the catalog is open.
bool MustRenderQPM();
// The open controller, or null.
QPM* GetQPM();
// Closes and deletes an open controller at once (shut-down).
void ReleaseQPM();
