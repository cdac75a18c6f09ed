#pragma once
// The level editor's lists of ground categories and line types, by index:
// its menus, the level compiler's names and the import of saved maps read
// the same order.
class GroundKindLists
{
public:
	// The category bits of the list index (-1 outside it), and back (-1 for bits not listed).
	static int CategoryOfIndex(int index);
	static int IndexOfCategory(int category);
	// The line type of the list index (-1 outside it), and back.
	static int LineTypeOfIndex(int index);
	static int IndexOfLineType(int type);
};
