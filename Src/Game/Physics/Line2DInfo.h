#pragma once
// One polyline of the level's line ground: its points in walking order and its
// line type (LineType: wall, path, slope, self-running slope, hand-driven
// slope, pure).
#include "Game/LevelData/GroundKind.h"
#include "core/zovList.h"

struct Point2DInfo
{
	// Its position when added.
	int index = 0;
	float x = 0.f;
	float y = 0.f;
};

struct Line2DInfo
{
	using Points = zov::core::list<Point2DInfo>;

	Points points;
	int type = 0;
};

// A segment of a line: the nodes of its two points, first before second.
struct Point2DPairInfo
{
	Line2DInfo* line = nullptr;
	Line2DInfo::Points::Iterator first;
	Line2DInfo::Points::Iterator second;

	bool IsEmpty() const { return line == nullptr; }
};
