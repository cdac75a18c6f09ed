// The puppy escort's class rows.
#include "AI/Framework/ActorClasses.h"

#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoDoor.h"
#include "AI/Puppy/CMachine.h"
#include "AI/Puppy/CMeteor.h"
#include "AI/Puppy/CMoveHook.h"
#include "AI/Puppy/CPlant.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Puppy/CUfo.h"

namespace
{
const ActorClassRow PuppyRows[] = {
    {CDovo::CLASS_ID, "CDovo", "Dovo", "data/2d/lv_planet/dovo.celpack", CreateActor<CDovo>,
     ActorRole::Puppy},
    {CMoveHook::CLASS_ID, "CMoveHook", "MoveHook", "data/2d/lv_planet/moving_hook.celpack",
     CreateActor<CMoveHook>},
    {CSeesaw::CLASS_ID, "CSeesaw", "Seesaw", "data/2d/lv_planet/seesaw.celpack", CreateActor<CSeesaw>},
    {CDovoDoor::CLASS_ID, "CDovoDoor", "DovoDoor", "data/2d/lv_planet/dovo.celpack", CreateActor<CDovoDoor>},
    {CMachine::CLASS_ID, "CMachine", "Machine", "data/2d/lv_planet/machine.celpack", CreateActor<CMachine>},
    {CPlant::CLASS_ID, "CPlant", "Plant", "data/2d/lv_planet/plant.celpack", CreateActor<CPlant>},
    {CUfo::CLASS_ID, "CUfo", "Ufo", "data/2d/lv_planet/ufo.celpack", CreateActor<CUfo>},
    {CMeteor::CLASS_ID, "CMeteor", nullptr, "data/2d/lv_planet/meteor.celpack", CreateActor<CMeteor>},
};
} // namespace

std::span<const ActorClassRow> PuppyClasses()
{
	return PuppyRows;
}
