// The lava world's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Lava/CBombCat.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGateControl.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabPlatform.h"
#include "AI/Lava/COfficeWork.h"
#include "AI/Lava/CShadow.h"
#include "AI/Lava/CSnowMan.h"

namespace
{
// The rows come from the two includes inside the braces, and the row macros are undefined
// afterwards so that they do not reach further code.
const ActorClassRow LavaRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Lava.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

// The span just views the static table, which lasts as long as the program.
std::span<const ActorClassRow> LavaClasses()
{
	return LavaRows;
}
