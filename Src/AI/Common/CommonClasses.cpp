// The rows of the objects every world shares.
#include "AI/Framework/ActorClasses.h"

#include "AI/Common/CArmor.h"
#include "AI/Common/CArrowRoad.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CElectFan.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CRollUpFan.h"
#include "AI/Common/CRoller.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Common/CTransferBelt.h"
#include "AI/Common/CWheel.h"

namespace
{
const ActorClassRow CommonRows[] = {
    {CBalloon::CLASS_ID, "CBalloon", "Balloon", "data/2d/lv_common/pink_organ.celpack",
     CreateActor<CBalloon>},
    {CWheel::CLASS_ID, "CWheel", "Wheel", "data/2d/lv_common/pulley.celpack", CreateActor<CWheel>},
    {CArmor::CLASS_ID, "CArmor", "Armor", "data/2d/bax_body.celpack", CreateActor<CArmor>},
    {CTransferBelt::CLASS_ID, "CTransferBelt", "TransferBelt", "data/2d/lv05/track.celpack",
     CreateActor<CTransferBelt>},
    {CCheckPoint::CLASS_ID, "CCheckPoint", "Check Point", "data/2d/lv_common/continue.celpack",
     CreateActor<CCheckPoint>},
    {CLucencyWall::CLASS_ID, "CLucencyWall", "LucencyWall", "data/2d/lv_thron/tentacle.celpack",
     CreateActor<CLucencyWall>},
    {CSlidePlatform::CLASS_ID, "CSlidePlatform", "SlidePlatform", "data/2d/lv_thron/thorn_platform.celpack",
     CreateActor<CSlidePlatform>},
    {CRoller::CLASS_ID, "CRoller", "Roller", "data/2d/lv_elect/transistor.celpack", CreateActor<CRoller>},
    {CRollUpFan::CLASS_ID, "CRollUpFan", "Roll Up Fan", "data/2d/lv_scrapton/fan.celpack",
     CreateActor<CRollUpFan>},
    {CElectFan::CLASS_ID, "CElectFan", "ElectFan", "data/2d/lv_elect/elect_fan.celpack",
     CreateActor<CElectFan>},
    {CArrowRoad::CLASS_ID, "CArrowRoad", "ArrowRoad", "data/2d/lv_common/arrow_road.celpack",
     CreateActor<CArrowRoad>},
};
} // namespace

std::span<const ActorClassRow> CommonClasses()
{
	return CommonRows;
}
