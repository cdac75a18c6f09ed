#pragma once
// What the editor shows of the physics world while its ground tools are on:
// the outlines the last step recorded, the polygon being drawn, the picked
// vertex and the polylines with their picked point, all in world units.
// Physics answers it; the editor draws it.
#include "core/vector2d.h"

#include <optional>
#include <vector>

struct PhysicsEditView
{
	using Points = std::vector<zov::core::vector2df>;

	// A recorded outline (closed): an actor's shape or a ground polygon.
	struct Outline
	{
		Points points;
		// The ground polygon's category bits; -1 for an actor's shape.
		int category = -1;
		// The ground polygon whose properties are being edited.
		bool selected = false;
	};
	std::vector<Outline> outlines;

	// The polygon being drawn (closed), and whether it is not convex so far.
	Points newPolygon;
	bool newPolygonNotConvex = false;
	// The hovered ground vertex, or where the dragged one stands.
	std::optional<zov::core::vector2df> pickedVertex;
	bool dragging = false;

	// The polylines (open) and the point picked on one.
	std::vector<Points> lines;
	std::optional<zov::core::vector2df> pickedLinePoint;
};
