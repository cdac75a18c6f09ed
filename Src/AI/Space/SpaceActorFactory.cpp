/*
 * Creates course actors through the race manager and tests that a level holds its manager and
 * rival. Both functions find out by dynamic_cast what they were given, so null or an actor of
 * another class is refused.
 */
#include "AI/Space/SpaceActorFactory.h"

#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceRing.h"
#include "Game/LevelData/ActorRecord.h"

namespace SpaceActorFactory
{
CActor* CreateCourseActor(CActor* manager, const short* record)
{
	auto* m = dynamic_cast<CSpaceObjectManager*>(manager);
	if (!m)
		return nullptr;
	// Only rings are told apart; a record of another class id goes to AddSpaceObject.
	if (record[ActorRecord::CLASS_ID] == CSpaceRing::CLASS_ID)
		return m->AddSpaceRing(record);
	return m->AddSpaceObject(record);
}

const char* CheckRace(const CActor* manager, const CActor* rival)
{
	if (!dynamic_cast<const CSpaceObjectManager*>(manager))
		return "a race needs its manager (class 34) before its course";
	if (!dynamic_cast<const CSpaceGorVane*>(rival))
		return "a race needs its rival (class 22)";
	return nullptr;
}
} // namespace SpaceActorFactory
