/*
 * Translates a physics edit view into lines and quads added to the caller's batch; nothing is
 * cleared here, so the caller decides when marks start afresh. Ground outlines become closed loops
 * and polylines stay open, while picked points become translucent squares. AddGround and AddLines
 * read separate parts of the view and do not depend on each other.
 */
#include "GameState/Editor/PhysicsMapMarks.h"

#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/PhysicsEditView.h"
#include "GameState/Editor/EditorMarkBatch.h"

namespace
{
const zov::video::SColor kWhite(255, 255, 255, 255);

// Colours are given as alpha, red, green, blue; a category without a case here falls back to
// white.
zov::video::SColor CategoryColour(int category)
{
	switch (category)
	{
	case GroundKind::Ground:
		return {255, 255, 255, 0};
	case GroundKind::Tyre:
		return {255, 121, 0, 0};
	case GroundKind::Slide:
		return {255, 0, 111, 111};
	case GroundKind::Solid:
		return {255, 244, 44, 222};
	case GroundKind::SlideDown:
		return {255, 12, 127, 247};
	case GroundKind::Hurt:
		return {255, 10, 10, 200};
	case GroundKind::Cover:
		return {255, 10, 255, 255};
	case GroundKind::SlideDownFast:
		return {255, 127, 127, 247};
	case GroundKind::InvisibleWall:
		return {255, 0, 255, 0};
	case GroundKind::Roller:
		return {255, 0, 0, 100};
	default:
		return kWhite;
	}
}

void AddClosed(const PhysicsEditView::Points& points, zov::video::SColor colour, EditorMarkBatch& marks)
{
	for (std::size_t k = 0; k < points.size(); ++k)
	{
		const zov::core::vector2df& a = points[k];
		// The modulo joins the last point to the first: 3 points give 0-1, 1-2 and 2-0.
		const zov::core::vector2df& b = points[(k + 1) % points.size()];
		marks.Line(a.X, a.Y, b.X, b.Y, colour);
	}
}

void AddPoint(const zov::core::vector2df& p, zov::video::SColor colour, EditorMarkBatch& marks)
{
	marks.Quad({p.X - 10, p.Y - 10, p.X + 10, p.Y + 10}, colour);
}
} // namespace

void PhysicsMapMarks::AddGround(const PhysicsEditView& view, EditorMarkBatch& marks)
{
	for (const PhysicsEditView::Outline& outline : view.outlines)
		AddClosed(outline.points,
		          outline.selected ? zov::video::SColor(200, 0, 255, 0) : CategoryColour(outline.category),
		          marks);
	AddClosed(view.newPolygon, view.newPolygonNotConvex ? zov::video::SColor(255, 0, 0, 255) : kWhite, marks);
	// Green while dragging, blue when merely picked; alpha 110 lets the map show through when
	// blended.
	if (view.pickedVertex)
		AddPoint(*view.pickedVertex,
		         view.dragging ? zov::video::SColor(110, 0, 255, 0) : zov::video::SColor(110, 0, 0, 255),
		         marks);
}

void PhysicsMapMarks::AddLines(const PhysicsEditView& view, EditorMarkBatch& marks)
{
	// Starting at 1 pairs each point with its predecessor, so a polyline of fewer than two points
	// adds nothing.
	for (const PhysicsEditView::Points& line : view.lines)
		for (std::size_t k = 1; k < line.size(); ++k)
			marks.Line(line[k - 1].X, line[k - 1].Y, line[k].X, line[k].Y, kWhite);
	if (view.pickedLinePoint)
		AddPoint(*view.pickedLinePoint, zov::video::SColor(110, 0, 0, 255), marks);
}
