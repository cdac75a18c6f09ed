// The ground words of a physics map: the editor's category and line-type
// lists read both ways, and the polygon check the level compiler and the
// editor share.
#include "Game/LevelData/GroundKind.h"
#include "Game/LevelData/GroundKindLists.h"
#include "Game/LevelData/GroundPolygonCheck.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GroundKindLists, EachEntryReadsBackToItsIndexAndOthersToNone)
{
	const struct
	{
		const char* what;
		int (*ofIndex)(int);
		int (*indexOf)(int);
		int count;
		int first;
		int last;
	} lists[] = {
	    {"categories", GroundKindLists::CategoryOfIndex, GroundKindLists::IndexOfCategory, 12,
	     GroundKind::Ground, GroundKind::InvisibleWall},
	    {"line types", GroundKindLists::LineTypeOfIndex, GroundKindLists::IndexOfLineType, 6, LineType::Wall,
	     LineType::Pure},
	};
	for (const auto& list : lists)
	{
		SCOPED_TRACE(list.what);
		EXPECT_EQ(list.ofIndex(0), list.first);
		EXPECT_EQ(list.ofIndex(list.count - 1), list.last);
		// A value listed at two places could read back to only one of them, so the other index
		// would fail here.
		for (int i = 0; i < list.count; ++i)
			EXPECT_EQ(list.indexOf(list.ofIndex(i)), i) << "entry " << i << " listed twice";
		// The count itself is the first index past the end: 12 for categories, 6 for line types.
		for (int outside : {-1, list.count, 1000})
			EXPECT_EQ(list.ofIndex(outside), -1) << outside;
		// The value 0 is in neither list and must not be confused with index 0.
		EXPECT_EQ(list.indexOf(0), -1);
	}
	// The line ground's own slope kind is not the editor's to offer.
	EXPECT_EQ(GroundKindLists::IndexOfLineType(LineType::UnlistedSlope), -1);
}

// With three or more points, each corner must have a cross product above zero. The square's corner
// at (100, 0) gives 100 * 100 = 10000. Reversed, the corners give -10000, the dent at (50, 50)
// gives -5000 and the point (50, 0) on a straight edge gives 0, so those shapes are refused. Two
// points pass although both their corners give 0.
TEST(GroundPolygonCheck, TakesConvexPolygonsTurningAtEveryCorner)
{
	using V = GroundPolygonCheck::Vertex;
	const struct
	{
		const char* what;
		std::vector<V> v;
		bool convex;
	} cases[] = {
	    {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true},
	    {"reversed square", {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, false},
	    {"concave", {{0, 0}, {100, 0}, {50, 50}, {100, 100}, {0, 100}}, false},
	    {"straight corner", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}, false},
	    {"eight vertices",
	     {{30, 0}, {70, 0}, {100, 30}, {100, 70}, {70, 100}, {30, 100}, {0, 70}, {0, 30}},
	     true},
	    {"nine vertices", std::vector<V>(9, V{0, 0}), false},
	    {"two vertices", {{0, 0}, {100, 0}}, true},
	};
	for (const auto& c : cases)
		EXPECT_EQ(GroundPolygonCheck::IsConvex(c.v.data(), static_cast<int>(c.v.size())), c.convex) << c.what;
}
