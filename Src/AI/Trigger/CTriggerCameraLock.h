#pragma once
// Holds the level camera while its view overlaps the trigger: a blocker
// stops it at the centre line on one side, a locker keeps it in a window
// one view wide (or high) that ends at the centre line. A blocker never
// holds the view away from a hero in play: it takes hold once every one
// stands on its inner side, and its edge then stops the heroes inside the
// view as a wall does (CWorm::SetPosition).
#include "AI/Trigger/Trigger.h"

class IActorLevel;

class CTriggerCameraLock final : public CTrigger
{
public:
	enum LOCK_CAMERA_DIRECTION
	{
		LOCK_RIGHT = 1,
		LOCK_LEFT = 2,
		LOCK_UP = 4,
		LOCK_DOWN = 8,
	};
	enum LOCK_CAMERA_TYPE
	{
		LOCK_BLOCKER = 0,
		LOCK_LOCKER = 1,
	};

	explicit CTriggerCameraLock(const zov::core::rect<int>& rect);

	void Update() override;
	void Save(zov::io::IXMLWriter* writer) override;
	void Load(Reader* reader) override;

	int GetLockDirection() const { return m_nLockDirection; }
	void SetLockDirection(int direction) { m_nLockDirection = direction; }
	int GetLockType() const { return m_nLockType; }
	void SetLockType(int type) { m_nLockType = type; }
	// The camera's lock bits and edges for a view of camW x camH; mode 0
	// releases every lock.
	int LockFor(float camW, float camH, zov::core::rect<float>& lock) const;
	// A blocker of the level, switched on, holds the view's left (or right)
	// side at this edge: a wall for the heroes inside the view.
	static bool IsBlockerEdge(const IActorLevel& level, bool left, float edge);

private:
	// Every hero in play stands inside the lock's window (a side edge's
	// window keeps his end stop in from it).
	static bool HoldsEveryHero(const IActorLevel& level, int mode, const zov::core::rect<float>& lock);

	int m_nLockDirection = 0;
	int m_nLockType = LOCK_BLOCKER;
};
