#pragma once
// The editor's drawing of the physics map from what physics shows of it:
// ground polygons in their category's colour, the selected one green, the
// polygon being drawn (red while not convex), the picked vertex, and the
// polylines with their picked point.
struct PhysicsEditView;
class EditorMarkBatch;

class PhysicsMapMarks
{
public:
	// The recorded outlines, the polygon being drawn and the picked vertex.
	static void AddGround(const PhysicsEditView& view, EditorMarkBatch& marks);
	// The polylines and the picked point.
	static void AddLines(const PhysicsEditView& view, EditorMarkBatch& marks);
};
