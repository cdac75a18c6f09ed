// The puppy escort's class rows.
#include "Game/Level/ActorClasses.h"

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
    {80, "CDovo", "Dovo", "data/2d/lv_planet/dovo.celpack", CreateActor<CDovo>, ActorRole::Puppy},
    {81, "CMoveHook", "MoveHook", "data/2d/lv_planet/moving_hook.celpack", CreateActor<CMoveHook>},
    {84, "CSeesaw", "Seesaw", "data/2d/lv_planet/seesaw.celpack", CreateActor<CSeesaw>},
    {94, "CDovoDoor", "DovoDoor", "data/2d/lv_planet/dovo.celpack", CreateActor<CDovoDoor>},
    {95, "CMachine", "Machine", "data/2d/lv_planet/machine.celpack", CreateActor<CMachine>},
    {96, "CPlant", "Plant", "data/2d/lv_planet/plant.celpack", CreateActor<CPlant>},
    {99, "CUfo", "Ufo", "data/2d/lv_planet/ufo.celpack", CreateActor<CUfo>},
    {100, "CMeteor", nullptr, "data/2d/lv_planet/meteor.celpack", CreateActor<CMeteor>},
};
} // namespace

std::span<const ActorClassRow> PuppyClasses()
{
	return PuppyRows;
}
