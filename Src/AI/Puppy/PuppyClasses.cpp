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
    {CDovo::CLASS_ID, CreateActor<CDovo>, ActorRole::Puppy},
    {CMoveHook::CLASS_ID, CreateActor<CMoveHook>},
    {CSeesaw::CLASS_ID, CreateActor<CSeesaw>},
    {CDovoDoor::CLASS_ID, CreateActor<CDovoDoor>},
    {CMachine::CLASS_ID, CreateActor<CMachine>},
    {CPlant::CLASS_ID, CreateActor<CPlant>},
    {CUfo::CLASS_ID, CreateActor<CUfo>},
    {CMeteor::CLASS_ID, CreateActor<CMeteor>},
};
} // namespace

std::span<const ActorClassRow> PuppyClasses()
{
	return PuppyRows;
}
