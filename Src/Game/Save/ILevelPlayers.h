#pragma once
// What the game object needs of the running level: its main players (heroes)
// and its line ground. The level state implements it and registers itself.
class IMainPlayer;
class CLinePhysics;

class ILevelPlayers
{
public:
	virtual ~ILevelPlayers() = default;
	virtual int GetMainPlayerCount() const = 0;
	// Null for an index outside 0 .. count - 1.
	virtual IMainPlayer* GetMainPlayer(int index) = 0;
	// Marks the hero dead and takes it out of play.
	virtual void KillMainPlayer(int index) = 0;
	virtual CLinePhysics* GetLinePhysics() = 0;
};
