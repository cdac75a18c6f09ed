// The rows of the objects every world shares.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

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
// The array's contents come from the two includes, so the row macros must be in place before the
// list that uses them; they are undefined afterwards.
const ActorClassRow CommonRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Common.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> CommonClasses()
{
	// The span views a static array, so it stays valid after the return.
	return CommonRows;
}
