// The junkyard world's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CRaven.h"
#include "AI/Junkyard/CRefrigerator.h"
#include "AI/Junkyard/CSupercow.h"

namespace
{
// The first include supplies the row macros that the second expands, so their order matters; both
// macros are dropped afterwards.
const ActorClassRow JunkyardRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Junkyard.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ActorClassRow> JunkyardClasses()
{
	return JunkyardRows;
}
