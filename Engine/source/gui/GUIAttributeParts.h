#pragma once

// Parts the GUI elements share in writing and reading their attributes:
// numbered names and alignments read back.
#include "core/zovString.h"
#include "gui/EGUIElementTypes.h"

namespace zov::gui
{
// The stem followed by the number, e.g. "Text3".
inline core::stringc numbered(const char* stem, u32 i)
{
	core::stringc name(stem);
	name += i;
	return name;
}

// The alignment a file names; upper-left for a value out of range.
inline EGUI_ALIGNMENT alignmentFrom(s32 value)
{
	return value >= EGUIA_UPPERLEFT && value <= EGUIA_SCALE ? static_cast<EGUI_ALIGNMENT>(value)
	                                                        : EGUIA_UPPERLEFT;
}
} // namespace zov::gui
