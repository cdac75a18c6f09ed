// The puppy escort's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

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
// The rows come from the .inc file through row macros, which are undefined again below so that
// they do not reach further code.
const ActorClassRow PuppyRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Puppy.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

// The span only views the static array, so it stays valid while the program runs.
std::span<const ActorClassRow> PuppyClasses()
{
	return PuppyRows;
}
