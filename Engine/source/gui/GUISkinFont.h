#pragma once

// The font elements draw their text with unless told otherwise.
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"

namespace zov::gui
{
// The skin's default font; null without an environment or a skin.
inline IGUIFont* skinFont(const IGUIEnvironment* environment)
{
	IGUISkin* skin = environment ? environment->getSkin() : nullptr;
	return skin ? skin->getFont(EGDF_DEFAULT) : nullptr;
}
} // namespace zov::gui
