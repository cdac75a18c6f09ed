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
    {CBalloon::CLASS_ID, CreateActor<CBalloon>},
    {CWheel::CLASS_ID, CreateActor<CWheel>},
    {CArmor::CLASS_ID, CreateActor<CArmor>},
    {CTransferBelt::CLASS_ID, CreateActor<CTransferBelt>},
    {CCheckPoint::CLASS_ID, CreateActor<CCheckPoint>},
    {CLucencyWall::CLASS_ID, CreateActor<CLucencyWall>},
    {CSlidePlatform::CLASS_ID, CreateActor<CSlidePlatform>},
    {CRoller::CLASS_ID, CreateActor<CRoller>},
    {CRollUpFan::CLASS_ID, CreateActor<CRollUpFan>},
    {CElectFan::CLASS_ID, CreateActor<CElectFan>},
    {CArrowRoad::CLASS_ID, CreateActor<CArrowRoad>},
};
} // namespace

std::span<const ActorClassRow> CommonClasses()
{
	return CommonRows;
}
