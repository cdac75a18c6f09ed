// The rows of the objects every world shares.
#include "Game/Level/ActorClasses.h"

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
    {32, "CBalloon", "Balloon", "data/2d/lv_common/pink_organ.celpack", CreateActor<CBalloon>},
    {39, "CWheel", "Wheel", "data/2d/lv_common/pulley.celpack", CreateActor<CWheel>},
    {54, "CArmor", "Armor", "data/2d/bax_body.celpack", CreateActor<CArmor>},
    {74, "CTransferBelt", "TransferBelt", "data/2d/lv05/track.celpack", CreateActor<CTransferBelt>},
    {90, "CCheckPoint", "Check Point", "data/2d/lv_common/continue.celpack", CreateActor<CCheckPoint>},
    {101, "CLucencyWall", "LucencyWall", "data/2d/lv_thron/tentacle.celpack", CreateActor<CLucencyWall>},
    {102, "CSlidePlatform", "SlidePlatform", "data/2d/lv_thron/thorn_platform.celpack",
     CreateActor<CSlidePlatform>},
    {110, "CRoller", "Roller", "data/2d/lv_elect/transistor.celpack", CreateActor<CRoller>},
    {112, "CRollUpFan", "Roll Up Fan", "data/2d/lv_scrapton/fan.celpack", CreateActor<CRollUpFan>},
    {120, "CElectFan", "ElectFan", "data/2d/lv_elect/elect_fan.celpack", CreateActor<CElectFan>},
    {146, "CArrowRoad", "ArrowRoad", "data/2d/lv_common/arrow_road.celpack", CreateActor<CArrowRoad>},
};
} // namespace

std::span<const ActorClassRow> CommonClasses()
{
	return CommonRows;
}
