/*
 * Maps list positions to ground category bits and line types, and back by linear search. The
 * position in each table is the index, so inserting or moving an entry changes what stored or
 * shared indices mean; new entries belong at the end.
 */
#include "Game/LevelData/GroundKindLists.h"

#include "Game/LevelData/GroundKind.h"

#include <iterator>

namespace
{
// The order does not follow the bit values: index 9 is Roller (0x1000), index 10 is
// MovingActorGround (0x400).
constexpr int CATEGORY_LIST[] = {GroundKind::Ground,
                                 GroundKind::Tyre,
                                 GroundKind::Slide,
                                 GroundKind::Solid,
                                 GroundKind::SlideDown,
                                 GroundKind::Hurt,
                                 GroundKind::Cover,
                                 GroundKind::Transfer,
                                 GroundKind::SlideDownFast,
                                 GroundKind::Roller,
                                 GroundKind::MovingActorGround,
                                 GroundKind::InvisibleWall};
// UnlistedSlope is left out, so looking up type 32 gives -1.
constexpr int LINE_TYPE_LIST[] = {
    LineType::Wall, LineType::Path, LineType::Slope, LineType::SelfRunningSlope, LineType::HandDrivenSlope,
    LineType::Pure};
} // namespace

int GroundKindLists::CategoryOfIndex(int index)
{
	return index >= 0 && index < static_cast<int>(std::size(CATEGORY_LIST)) ? CATEGORY_LIST[index] : -1;
}

int GroundKindLists::IndexOfCategory(int category)
{
	// The whole value is compared, so combined bits such as 0x6 give -1.
	for (int i = 0; i < static_cast<int>(std::size(CATEGORY_LIST)); ++i)
		if (CATEGORY_LIST[i] == category)
			return i;
	return -1;
}

int GroundKindLists::LineTypeOfIndex(int index)
{
	return index >= 0 && index < static_cast<int>(std::size(LINE_TYPE_LIST)) ? LINE_TYPE_LIST[index] : -1;
}

int GroundKindLists::IndexOfLineType(int type)
{
	for (int i = 0; i < static_cast<int>(std::size(LINE_TYPE_LIST)); ++i)
		if (LINE_TYPE_LIST[i] == type)
			return i;
	return -1;
}
