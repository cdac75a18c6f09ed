#pragma once
// The world's part of a running level's reset after its heroes are lost:
// the actors and the pickups back at their start, and the heroes restarted,
// at their checkpoints with a life less and the set pieces passed as the
// checkpoint found them when the level keeps their progress, otherwise at
// its start with the saved points and the passed set pieces forgotten. The level state
// runs it once its death sequence is over; a test world runs it at once.
// Where the camera then stands is the caller's step.
class BonusManager;
class LevelActorWorld;

class LevelReset
{
public:
	static void Run(LevelActorWorld& world, BonusManager& bonuses, bool keepProgress);
};
