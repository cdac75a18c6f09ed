#pragma once

// The attach-actor pool as the shell casings use it: take and return actors
// and put them into or out of the physics world.
class IAttachActor;
class IActorLevel;

class IAttachActorPool
{
public:
	virtual ~IAttachActorPool() = default;
	// Null when the pool has none to give; the actor lives in the level given.
	virtual IAttachActor* CreateAttachActor(IActorLevel* level) = 0;
	virtual void ReleaseAttachActor(IAttachActor* actor) = 0;
	virtual void AddToPhysics(IAttachActor* actor) = 0;
	virtual void RemoveFromPhysics(IAttachActor* actor) = 0;
};
