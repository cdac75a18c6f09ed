#include "AI/Space/SpaceActorFactory.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CGorvane.h"
#include "AI/Space/CSpaceCloud.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceRing.h"
#include "AI/Space/CSpaceStar.h"
#include "Game/LevelFiles/ActorRecord.h"

namespace SpaceActorFactory
{
CActor* Create(int classId)
{
	if (const CSpaceCloud::Look* look = CSpaceCloud::FindLook(classId))
		return new CSpaceCloud(*look);
	switch (classId)
	{
	case CSpaceStar::kClassId:
		return new CSpaceStar();
	case CFlyWorm::kClassId:
		return new CFlyWorm();
	case CSpaceGorVane::kClassId:
		return new CSpaceGorVane();
	case CSpaceObjectManager::kClassId:
		return new CSpaceObjectManager();
	case CGorvane::kClassId:
		return new CGorvane();
	default:
		return nullptr;
	}
}

bool IsCourseClass(int classId)
{
	return (classId >= CSpaceObject::kRock && classId <= CSpaceObject::kShield) ||
	       classId == CSpaceRing::kClassId;
}

CActor* CreateCourseActor(CActor* manager, const short* record)
{
	auto* m = dynamic_cast<CSpaceObjectManager*>(manager);
	if (!m)
		return nullptr;
	if (record[ActorRecord::CLASS_ID] == CSpaceRing::kClassId)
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
