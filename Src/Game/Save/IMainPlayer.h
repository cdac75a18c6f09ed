#pragma once
// What the save data reads and writes on a hero of the running level: its
// place, lives, hit points, the further counter and the four ammunition values.
class IMainPlayer
{
public:
	virtual ~IMainPlayer() = default;
	virtual void SetPosition(float x, float y) = 0;
	virtual int GetLives() const = 0;
	virtual void SetLives(int lives) = 0;
	virtual int GetHP() const = 0;
	virtual int GetCounter() const = 0;
	virtual void SetCounter(int counter) = 0;
	// Remaining ammunition of weapon i (0-3), a refill in progress included.
	virtual int GetAmmo(int weapon) const = 0;
	virtual void SetAmmo(int weapon, int ammo) = 0;
};
