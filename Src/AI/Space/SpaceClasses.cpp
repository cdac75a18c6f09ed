// The space race's class rows: the rocket hero, the rival, the manager, the
// clouds and the star; the course objects and rings come from the manager.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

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
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Space.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> SpaceClasses()
{
	return SpaceRows;
}
