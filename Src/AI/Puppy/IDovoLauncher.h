#pragma once
// What throws the puppy (a seesaw or a springboard): the launch it offers
// when its message reaches the puppy. An angle of 0 is a spring's straight
// throw; otherwise the angle in degrees and a strength of about -1 .. 1.
class IDovoLauncher
{
public:
	virtual ~IDovoLauncher() = default;
	virtual float GetLaunchAngle() const = 0;
	virtual float GetLaunchStrength() const = 0;
};
