#pragma once

// Parts that windows and dialogs share: the small buttons of the caption bar,
// the dialog's OK and Cancel buttons, placement, the framed background with
// its title, and the final report to the parent.
#include "core/rect.h"
#include "core/zovString.h"
#include "gui/EGUIElementTypes.h"
#include "gui/IGUISkin.h"

namespace zov::gui
{
class IGUIButton;
class IGUIElement;
class IGUIEnvironment;

// Side of a caption button: the skin's, or 15 without a skin.
s32 captionButtonSize(const IGUISkin* skin);

// A sub-element button without text that keeps its distance to the parent's
// right edge; its tool tip is the skin's text (the fallback without a skin)
// and its up and down looks are the skin's icon.
IGUIButton* addCaptionButton(IGUIEnvironment* environment, IGUIElement* parent,
                             const core::rect<s32>& rectangle, EGUI_DEFAULT_TEXT toolTip,
                             const wchar_t* fallbackToolTip, EGUI_DEFAULT_ICON icon);

// A sub-element button with the skin's text (the fallback without a skin)
// that keeps its distance to the parent's right edge.
IGUIButton* addDialogButton(IGUIEnvironment* environment, IGUIElement* parent,
                            const core::rect<s32>& rectangle, EGUI_DEFAULT_TEXT text,
                            const wchar_t* fallbackText);

// A width × height rectangle centred in the parent's absolute rectangle.
core::rect<s32> centredIn(const IGUIElement* parent, s32 width, s32 height);

// The skin's window background with the title in the window font, inside the
// caption bar moved in by the insets and ending before the close button.
void drawDialogFrame(IGUIEnvironment* environment, IGUIElement* dialog, const core::stringw& title,
                     s32 insetLeft, s32 insetTop);

// Reports the kind to the dialog's parent, then removes the dialog (which the
// parent may already have done while handling the report).
bool reportAndRemove(IGUIElement* dialog, EGUI_EVENT_TYPE kind);
} // namespace zov::gui
