// The space race's class rows: the rocket hero, the rival, the manager, the
// clouds and the star; the course objects and rings come from the manager.
#include "Game/Level/ActorClasses.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CGorvane.h"
#include "AI/Space/CSpaceCloud.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceStar.h"

namespace
{
// Each cloud class has its own look.
template <int ClassId>
CActor* CreateSpaceCloud(IActorLevel& level)
{
	auto* cloud = new CSpaceCloud(*CSpaceCloud::FindLook(ClassId));
	cloud->SetLevel(&level);
	return cloud;
}

const ActorClassRow SpaceRows[] = {
    {16, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {17, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {18, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {19, "CSpaceObject", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {22, "CSpaceGorVane", "SpaceGorvane", "data/2d/lv02/space_gorvane.celpack", CreateActor<CSpaceGorVane>,
     ActorRole::RaceRival},
    {23, "CSpaceRing", nullptr, nullptr, nullptr, ActorRole::RaceCourse},
    {26, "CGorvane", "Gorvane", "data/2d/lv02/gorvane.celpack", CreateActor<CGorvane>},
    {29, "CFlyWorm", nullptr, "data/2d/lv02/bax_rocket.celpack", CreateActor<CFlyWorm>, ActorRole::Hero},
    {31, "CSpaceCloud", nullptr, "data/2d/lv02/space.celpack", CreateSpaceCloud<31>},
    {34, "CSpaceObjectManager", nullptr, "data/2d/lv02/space.celpack", CreateActor<CSpaceObjectManager>,
     ActorRole::RaceManager},
    {41, "CSpaceCloud2", nullptr, "data/2d/lv02/space.celpack", CreateSpaceCloud<41>},
    {123, "CSpaceStar", nullptr, "data/2d/lv_common/star.celpack", CreateActor<CSpaceStar>},
    {134, "CSpaceCloud3", nullptr, "data/2d/lv02/space.celpack", CreateSpaceCloud<134>},
};
} // namespace

std::span<const ActorClassRow> SpaceClasses()
{
	return SpaceRows;
}
