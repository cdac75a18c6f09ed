// The junkyard world's class rows.
#include "Game/Level/ActorClasses.h"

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
    {13, "CDog", "Dog", "data/2d/lv_scrapton/dog.celpack", CreateActor<CDog>},
    {14, "CRaven", "Raven", "data/2d/lv_scrapton/bird.celpack", CreateActor<CRaven>},
    {24, "CGarbageTruckBoss", "GarbageTruckBoss", "data/2d/lv_scrapton/garbage_truck.celpack",
     CreateActor<CGarbageTruckBoss>},
    {25, "CChunkManager", "Chunk", "data/2d/lv_scrapton/chunk.celpack", CreateActor<CChunkManager>},
    {27, "CConveyBelt", "ConveyBelt", "data/2d/lv_scrapton/conveybelt.celpack", CreateActor<CConveyBelt>},
    {45, "CRefrigerator", "Refrigerator", "data/2d/lv_scrapton/fridge.celpack", CreateActor<CRefrigerator>},
    {46, "CSupercow", "Supercow", "data/2d/lv_scrapton/cow.celpack", CreateActor<CSupercow>},
};
} // namespace

std::span<const ActorClassRow> JunkyardClasses()
{
	return JunkyardRows;
}
