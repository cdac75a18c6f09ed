#pragma once
// Hands each penetrating contact point of the physics world to the owners
// of its two shapes: the first shape's owner first.
struct b2ContactPoint;

class ContactListener
{
public:
	void Add(const b2ContactPoint* point);
	void Persist(const b2ContactPoint* point);
	void Remove(const b2ContactPoint*) {}
	void Result(const void*) {}
};
