#pragma once
// Builds the space race's actors for the level's actor factory: the rocket
// hero, the rival, the manager, and the course's objects and rings, which
// only the manager may create.
class CActor;

namespace SpaceActorFactory
{
// A new actor of a race class built on its own, or null for any other class.
CActor* Create(int classId);
// Whether the class is a course object or ring (classes 16..19 and 23).
bool IsCourseClass(int classId);
// The manager's new pooled object or ring for the record; null when there is
// no manager yet or its pool is full (the record then creates nothing).
CActor* CreateCourseActor(CActor* manager, const short* record);
// The line that says why a race level cannot run, or null when it can.
const char* CheckRace(const CActor* manager, const CActor* rival);
} // namespace SpaceActorFactory
