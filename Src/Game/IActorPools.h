#pragma once
// The actor pools the game object empties when every resource is released:
// the attach-actor pool and the flying-eye pool.
class IActorPools
{
public:
	virtual ~IActorPools() = default;
	virtual void ResetAttachActors() = 0;
	virtual void ResetFlyEyePool() = 0;
};
