#pragma once
// The level's ground made of polylines, apart from the physics world: actors
// register, are locked to the nearest line in view, are told every frame how
// far their key point lies above or below it, and can be moved along it.
#include "Game/Physics/Line2DInfo.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <memory>
#include <vector>

class CActor;
class Camera;

class CLinePhysics
{
public:
	// The camera decides which lines are in view; without one every line is.
	explicit CLinePhysics(const Camera* camera = nullptr);
	~CLinePhysics();
	CLinePhysics(const CLinePhysics&) = delete;
	CLinePhysics& operator=(const CLinePhysics&) = delete;

	void SetCamera(const Camera* camera) { m_pCamera = camera; }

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

	void AddActor(CActor* actor, bool lockNow, bool lineEnabled);
	void RemoveActor(CActor* actor);
	bool LockActorToLine(CActor* actor, Line2DInfo* line);
	bool UnlockActorToLine(CActor* actor);
	bool IsActorLocked(const CActor* actor) const;
	// The line the actor is on (or was last found nearest to); null when none.
	Line2DInfo* GetActorLine(const CActor* actor) const;
	zov::core::vector2df GetCurLineDirection(CActor* actor);
	// Where the actor would stand after moving distance along its line.
	bool GetPosition(zov::core::vector2df& outPos, zov::core::vector2df& outDir, CActor* actor,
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
		CActor* actor = nullptr;
		Line2DInfo* line = nullptr;
		std::unique_ptr<Point2DPairInfo> segment;
		bool locked = false;
	};

	ActorInfo* FindActorInfo(const CActor* actor) const;
	bool FindNearestLine(ActorInfo& info);
	bool IsActorColWithLine(ActorInfo& info) const;
	bool IsActorInPointPair(const zov::core::vector2df& p, Point2DPairInfo pair) const;
	bool IsLineInCamera(const Line2DInfo& line) const;
	// Moves the segment one step past its second (forward) or first point; false at the line's end.
	static bool StepSegment(Point2DPairInfo& pair, bool forward);
	void ForgetLine(const Line2DInfo* line);
	void SendOnLine(CActor* actor, int type, float d);
	void SendLeftLine(CActor* actor);
	void DropRemoved();

	const Camera* m_pCamera = nullptr;
	std::vector<std::unique_ptr<ActorInfo>> m_actors;
	std::vector<std::unique_ptr<Line2DInfo>> m_lines;
	// While Update walks the actors, removals only clear the record's actor.
	bool m_walking = false;
};
