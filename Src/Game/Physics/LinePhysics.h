#pragma once
// The level's ground made of polylines, apart from the physics world: riders
// (actors) register, are locked to the nearest line in view, are told every
// frame how far their key point lies above or below it, and can be moved
// along it.
#include "Game/Physics/ILineRider.h"
#include "Game/Physics/Line2DInfo.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <functional>
#include <memory>
#include <vector>

class CLinePhysics
{
public:
	// The view (world units) decides which lines an actor may be locked to;
	// without one every line is in view.
	using View = std::function<zov::core::rect<float>()>;
	explicit CLinePhysics(View view = nullptr);
	~CLinePhysics();
	CLinePhysics(const CLinePhysics&) = delete;
	CLinePhysics& operator=(const CLinePhysics&) = delete;

	void SetView(View view) { m_view = std::move(view); }

	// A new empty line, owned by the caller until AddLine.
	Line2DInfo* CreateLine(int type);
	bool AddPoint(float x, float y, int index, Line2DInfo* line);
	// Takes ownership.
	void AddLine(Line2DInfo* line);
	Line2DInfo* GetLine(int index);
	int GetLineInfoPoolSize() const { return static_cast<int>(m_lines.size()); }
	// Deleting lines unlocks the actors that stood on them.
	void DelLine(int index);
	void releaseLines();
	// Every actor record and every line.
	void Release();

	void AddActor(ILineRider* actor, bool lockNow, bool lineEnabled);
	void RemoveActor(ILineRider* actor);
	bool LockActorToLine(ILineRider* actor, Line2DInfo* line);
	bool UnlockActorToLine(ILineRider* actor);
	bool IsActorLocked(const ILineRider* actor) const;
	// The line the actor is on (or was last found nearest to); null when none.
	Line2DInfo* GetActorLine(const ILineRider* actor) const;
	zov::core::vector2df GetCurLineDirection(ILineRider* actor);
	// Where the actor would stand after moving distance along its line.
	bool GetPosition(zov::core::vector2df& outPos, zov::core::vector2df& outDir, ILineRider* actor,
	                 float distance, bool continueOverVertices, bool* reachedVertex = nullptr);
	// One frame: locks, steps and messages every registered actor.
	void Update();

	// d = height of segment a-b at p.x minus p.y; false when there is none.
	static bool GetPoint2LineDisInY(const zov::core::vector2df& p, const Point2DInfo& a, const Point2DInfo& b,
	                                float& d);
	static bool IsRectColWithLine(const zov::core::rect<int>& rect, const Point2DInfo& a,
	                              const Point2DInfo& b);

private:
	struct ActorInfo
	{
		ILineRider* actor = nullptr;
		Line2DInfo* line = nullptr;
		std::unique_ptr<Point2DPairInfo> segment;
		bool locked = false;
	};

	ActorInfo* FindActorInfo(const ILineRider* actor) const;
	bool FindNearestLine(ActorInfo& info);
	bool IsActorColWithLine(ActorInfo& info) const;
	bool IsActorInPointPair(const zov::core::vector2df& p, Point2DPairInfo pair) const;
	bool IsLineInView(const Line2DInfo& line) const;
	// Moves the segment one step past its second (forward) or first point; false at the line's end.
	static bool StepSegment(Point2DPairInfo& pair, bool forward);
	void ForgetLine(const Line2DInfo* line);
	static void ReportOnLine(ILineRider* actor, int type, float d);
	void DropRemoved();

	View m_view;
	std::vector<std::unique_ptr<ActorInfo>> m_actors;
	std::vector<std::unique_ptr<Line2DInfo>> m_lines;
	// While Update walks the actors, removals only clear the record's actor.
	bool m_walking = false;
};
