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
    {CSpaceObject::kRock, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kBubble, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kBall, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {CSpaceObject::kShield, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {CSpaceGorVane::CLASS_ID, "CSpaceGorVane", "SpaceGorvane", "data/2d/lv02/space_gorvane.celpack",
     CreateActor<CSpaceGorVane>, ActorRole::RaceRival},
    {CSpaceRing::CLASS_ID, "CSpaceRing", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {CGorvane::CLASS_ID, "CGorvane", "Gorvane", "data/2d/lv02/gorvane.celpack", CreateActor<CGorvane>},
    {CFlyWorm::CLASS_ID, "CFlyWorm", nullptr, "data/2d/lv02/bax_rocket.celpack", CreateActor<CFlyWorm>,
     ActorRole::Hero},
    {CSpaceCloud::CLASS_ID, "CSpaceCloud", nullptr, "data/2d/lv02/space.celpack",
     CreateSpaceCloud<CSpaceCloud::CLASS_ID>},
    {CSpaceObjectManager::CLASS_ID, "CSpaceObjectManager", nullptr, "data/2d/lv02/space.celpack",
     CreateActor<CSpaceObjectManager>, ActorRole::RaceManager},
    {CSpaceCloud::CLASS_ID_2, "CSpaceCloud2", nullptr, "data/2d/lv02/space.celpack",
     CreateSpaceCloud<CSpaceCloud::CLASS_ID_2>},
    {CSpaceStar::CLASS_ID, "CSpaceStar", nullptr, "data/2d/lv_common/star.celpack", CreateActor<CSpaceStar>},
    {CSpaceCloud::CLASS_ID_3, "CSpaceCloud3", nullptr, "data/2d/lv02/space.celpack",
     CreateSpaceCloud<CSpaceCloud::CLASS_ID_3>},
};
} // namespace

std::span<const ActorClassRow> SpaceClasses()
{
	return SpaceRows;
}
