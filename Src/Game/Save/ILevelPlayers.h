#pragma once
// What the game object needs of the running level: its main players (heroes)
// and its line ground. The level state implements it and registers itself.
#include "Game/IMainPlayerCount.h"

class IMainPlayer;
class CLinePhysics;

class ILevelPlayers : public virtual IMainPlayerCount
{
public:
	~ILevelPlayers() override = default;
	// Null for an index outside 0 .. count - 1.
	virtual IMainPlayer* GetMainPlayer(int index) = 0;
	// Marks the hero dead and takes it out of play.
	virtual void KillMainPlayer(int index) = 0;
	virtual CLinePhysics* GetLinePhysics() = 0;
};
