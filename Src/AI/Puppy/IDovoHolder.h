#pragma once
// What holds the puppy for a while (a moving hook carries it, a plant
// swallows it): the puppy asks every update whether it lets go.
class IDovoHolder
{
public:
	virtual ~IDovoHolder() = default;
	virtual bool LetsDovoGo() const = 0;
};
