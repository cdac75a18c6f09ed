#pragma once
// What a settings or info page needs of the menu state it runs in: the main
// menu or the pause menu. It tells which one holds the page's machine and
// gives that state's cursors, background and layout values.
#include "Utility/Font.h"

class AnimObject2D;
class CMenuStateMachine;
class BackButton;
struct MenuLayout;

namespace menu_host
{
enum Host
{
	HOST_NONE = 0,
	HOST_MAIN = 1,
	HOST_PAUSE = 2,
};

// Where machine belongs; with a null machine, the menu state that exists
// (the main menu first).
Host Of(const CMenuStateMachine* machine);
// The machine of the menu state that exists (the main menu first), or null.
CMenuStateMachine* Machine();
CMenuStateMachine* MachineOf(Host host);
// The menu's cursor, or its activation cursor while an item is activating.
AnimObject2D* Cursor(Host host, bool activating);
// Starts a page's UI pass over what lies under it: the menu background with
// its frame, or the level (drawn first, in its own passes) dimmed. The pass
// paints directly rather than into the text layer's batch.
void BeginPagePass(Host host);
void EndPagePass();
// The layout values of the menu state that exists (the main menu first); all
// zero when neither does.
const MenuLayout& Layout();
int TitleX(Host host);
int ItemX(Host host);
FontAlign TitleAlign(Host host);
// The right edge of the main menu's corner quill, from its bank's drawn
// bounds at the animation's position.
int QuillRight(const AnimObject2D& corner);
// The x right of which a page's labels stay clear of what the menu draws
// under them: the quill's right edge and a gap, or the pause panel's inside.
int LabelLeftLimit(Host host);

// Creates and initialises the page's back button when it has none.
void EnsureBackButton(BackButton*& button);
void DeleteBackButton(BackButton*& button);
// A page's way back: the page-change sounds, then the machine (when there is
// one) closes its top page.
void PopPage(CMenuStateMachine* machine);
// Clicks the button when the touch was released at a raw logical position
// with xMin <= x <= xMax and 250 <= y <= 319.
void BackClickTest(BackButton* button, int xMin = 0, int xMax = 70);
} // namespace menu_host
