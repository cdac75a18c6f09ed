#pragma once
// One text item of a menu page: its action id, hidden flag, the area that
// takes touches (written when drawn) and the colours of its letters.
#include "core/rect.h"

struct TMenuItem
{
	// Flags bit that hides an item: skipped by navigation, not drawn, never acted on.
	static constexpr int FLAG_HIDDEN = 4;
	// What pages write for a hidden item.
	static constexpr int FLAGS_HIDDEN_ITEM = 6;
	static constexpr int COLOUR_COUNT = 32;

	int id;
	int flags;
	zov::core::rect<float> rect;
	const wchar_t* text;
	int colour[COLOUR_COUNT];

	bool IsHidden() const { return (flags & FLAG_HIDDEN) != 0; }
};
