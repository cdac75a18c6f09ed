// The space race's class rows: the rocket hero, the rival, the manager, the
// clouds and the star; the course objects and rings come from the manager.
#include "AI/Framework/ActorClasses.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CGorvane.h"
#include "AI/Space/CSpaceCloud.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceRing.h"
#include "AI/Space/CSpaceStar.h"

namespace
{
// Each cloud class has its own look.
template <int ClassId>
CActor* CreateSpaceCloud(IActorLevel& level)
{
	auto* cloud = CActor::BuildIn<CSpaceCloud>(&level, *CSpaceCloud::FindLook(ClassId)).release();
	return cloud;
}

const ActorClassRow SpaceRows[] = {
    {CSpaceObject::kRock, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kBubble, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kBall, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kShield, nullptr, ActorRole::RaceCourse},
    {CSpaceGorVane::CLASS_ID, CreateActor<CSpaceGorVane>, ActorRole::RaceRival},
    {CSpaceRing::CLASS_ID, nullptr, ActorRole::RaceCourse},
    {CGorvane::CLASS_ID, CreateActor<CGorvane>},
    {CFlyWorm::CLASS_ID, CreateActor<CFlyWorm>, ActorRole::Hero},
    {CSpaceCloud::CLASS_ID, CreateSpaceCloud<CSpaceCloud::CLASS_ID>},
    {CSpaceObjectManager::CLASS_ID, CreateActor<CSpaceObjectManager>, ActorRole::RaceManager},
    {CSpaceCloud::CLASS_ID_2, CreateSpaceCloud<CSpaceCloud::CLASS_ID_2>},
    {CSpaceStar::CLASS_ID, CreateActor<CSpaceStar>},
    {CSpaceCloud::CLASS_ID_3, CreateSpaceCloud<CSpaceCloud::CLASS_ID_3>},
};
} // namespace

std::span<const ActorClassRow> SpaceClasses()
{
	return SpaceRows;
}
