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
    {CDog::CLASS_ID, "CDog", "Dog", "data/2d/lv_scrapton/dog.celpack", CreateActor<CDog>},
    {CRaven::CLASS_ID, "CRaven", "Raven", "data/2d/lv_scrapton/bird.celpack", CreateActor<CRaven>},
    {CGarbageTruckBoss::CLASS_ID, "CGarbageTruckBoss", "GarbageTruckBoss",
     "data/2d/lv_scrapton/garbage_truck.celpack", CreateActor<CGarbageTruckBoss>},
    {CChunkManager::CLASS_ID, "CChunkManager", "Chunk", "data/2d/lv_scrapton/chunk.celpack",
     CreateActor<CChunkManager>},
    {CConveyBelt::CLASS_ID, "CConveyBelt", "ConveyBelt", "data/2d/lv_scrapton/conveybelt.celpack",
     CreateActor<CConveyBelt>},
    {CRefrigerator::CLASS_ID, "CRefrigerator", "Refrigerator", "data/2d/lv_scrapton/fridge.celpack",
     CreateActor<CRefrigerator>},
    {CSupercow::CLASS_ID, "CSupercow", "Supercow", "data/2d/lv_scrapton/cow.celpack", CreateActor<CSupercow>},
};
} // namespace

std::span<const ActorClassRow> JunkyardClasses()
{
	return JunkyardRows;
}
