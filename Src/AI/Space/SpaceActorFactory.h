#pragma once
// The space race's course objects and rings, which only the race's manager
// may create, and the check that a race level has what it needs.
class CActor;

namespace SpaceActorFactory
{
// The manager's new pooled object or ring for the record; null when there is
// no manager yet or its pool is full (the record then creates nothing).
CActor* CreateCourseActor(CActor* manager, const short* record);
// The line that says why a race level cannot run, or null when it can.
const char* CheckRace(const CActor* manager, const CActor* rival);
} // namespace SpaceActorFactory
