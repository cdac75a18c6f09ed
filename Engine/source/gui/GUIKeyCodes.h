/*
 * Names key codes as compile-time constants, so that elements can compare them with the key of an
 * event.
 */
#pragma once

// Key codes the GUI elements answer, in the Windows virtual-key numbering the
// key events carry.
#include "core/zovTypes.h"

namespace zov::gui
{
inline constexpr s32 KeyBack = 8;
inline constexpr s32 KeyTab = 9;
inline constexpr s32 KeyReturn = 13;
inline constexpr s32 KeyShift = 16;
inline constexpr s32 KeyEscape = 27;
inline constexpr s32 KeySpace = 32;
inline constexpr s32 KeyPageUp = 33;
inline constexpr s32 KeyPageDown = 34;
inline constexpr s32 KeyEnd = 35;
inline constexpr s32 KeyHome = 36;
inline constexpr s32 KeyLeft = 37;
inline constexpr s32 KeyUp = 38;
inline constexpr s32 KeyRight = 39;
inline constexpr s32 KeyDown = 40;
inline constexpr s32 KeyDelete = 46;
// Letters use the code of their capital, 'A' being 65, whatever the shift state.
inline constexpr s32 KeyA = 65;
inline constexpr s32 KeyC = 67;
inline constexpr s32 KeyN = 78;
inline constexpr s32 KeyV = 86;
inline constexpr s32 KeyX = 88;
inline constexpr s32 KeyY = 89;
// F1 to F24 are contiguous, 112 + 23 = 135, so two comparisons cover them.
inline constexpr s32 KeyF1 = 112;
inline constexpr s32 KeyF24 = 135;
} // namespace zov::gui
