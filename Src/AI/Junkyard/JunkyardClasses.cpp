// The junkyard world's class rows.
#include "AI/Framework/ActorClasses.h"

#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CRaven.h"
#include "AI/Junkyard/CRefrigerator.h"
#include "AI/Junkyard/CSupercow.h"

namespace
{
const ActorClassRow JunkyardRows[] = {
    {CDog::CLASS_ID, CreateActor<CDog>},
    {CRaven::CLASS_ID, CreateActor<CRaven>},
    {CGarbageTruckBoss::CLASS_ID, CreateActor<CGarbageTruckBoss>},
    {CChunkManager::CLASS_ID, CreateActor<CChunkManager>},
    {CConveyBelt::CLASS_ID, CreateActor<CConveyBelt>},
    {CRefrigerator::CLASS_ID, CreateActor<CRefrigerator>},
    {CSupercow::CLASS_ID, CreateActor<CSupercow>},
};
} // namespace

std::span<const ActorClassRow> JunkyardClasses()
{
	return JunkyardRows;
}
