#pragma once

// The small buttons in a frame's caption bar (close, restore, minimize).
#include "core/rect.h"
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
} // namespace zov::gui
